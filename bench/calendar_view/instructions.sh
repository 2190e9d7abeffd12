#!/usr/bin/env bash
# Instructions per page built and painted, each calculation method beside
# QCalendarWidget, counted by callgrind over 120 pages after a warm pass:
# bench/calendar_view/instructions.sh [build dir]
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
declare -A per
for contender in page:0 page:1 page:2 qcalendarwidget; do
  log=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$out/${contender/:/-}" \
    "$build/bench/calendar_view/bench_calendar_view" --instructions="$contender" 2>&1)
  pages=$(grep -o '^[0-9]* pages' <<<"$log" | cut -d' ' -f1)
  total=$(grep -o 'Collected : [0-9]*' <<<"$log" | grep -o '[0-9]*$')
  per[$contender]=$((total / pages))
  printf '%-16s %10d instructions per page\n' "$contender" "${per[$contender]}"
done
for method in 0 1 2; do
  awk -v a="${per[page:$method]}" -v b="${per[qcalendarwidget]}" -v m="$method" \
    'BEGIN { printf "method %d / QCalendarWidget: %.3f (target at most 0.3)\n", m, a / b }'
done
