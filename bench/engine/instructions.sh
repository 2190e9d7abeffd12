#!/usr/bin/env bash
# Instructions per conversion of each contender, counted by callgrind over one
# warm pass of the benchmark's inputs: bench/engine/instructions.sh [build dir]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for contender in moonleaf icu-civil libitl moonleaf-walk icu-civil-walk libitl-walk; do
  log=$(valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$contender" \
    "$build/bench/engine/bench_engine" --instructions="$contender" 2>&1)
  count=$(grep -o '^[0-9]* conversions' <<<"$log" | cut -d' ' -f1)
  total=$(grep -o 'Collected : [0-9]*' <<<"$log" | grep -o '[0-9]*$')
  printf '%-16s %6d instructions per conversion\n' "$contender" $((total / count))
done
