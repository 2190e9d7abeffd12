#!/usr/bin/env bash
# Instructions per conversion of each contender, counted by callgrind over one
# warm pass of the benchmark's inputs, and the ratios of the calendar's to its
# peers': bench/engine/instructions.sh [build dir]
#   calendar      the calendar's conversion (a look-up in the month table),
#                 the calculated method; calendar@umm-al-qura, calendar@civil
#                 the other methods, their years built in the warm pass
#   moonleaf      the engine's own conversion (the Moon's age)
#   icu-civil     ICU's islamic-civil calendar, libitl: libitl's h_date
#   -wide         random days of 1..9999 (without: random days of 1800..2300)
#   -walk         every day of 1800..2300 in order
#   jump          a Hijri month's first day as a Gregorian date (also
#                 jump@umm-al-qura, jump@civil); peers icu-civil-jump (ICU
#                 civil's month start), libitl-jump
set -euo pipefail
build=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
declare -A per
for contender in calendar calendar-wide calendar-walk calendar@umm-al-qura calendar@umm-al-qura-wide \
  calendar@civil calendar@civil-wide moonleaf moonleaf-wide moonleaf-walk \
  icu-civil icu-civil-wide icu-civil-walk libitl libitl-wide libitl-walk \
  jump jump@umm-al-qura jump@civil icu-civil-jump libitl-jump; do
  log=$(valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$contender" \
    "$build/bench/engine/bench_engine" --instructions="$contender" 2>&1)
  count=$(grep -o '^[0-9]* conversions' <<<"$log" | cut -d' ' -f1)
  total=$(grep -o 'Collected : [0-9]*' <<<"$log" | grep -o '[0-9]*$')
  per[$contender]=$((total / count))
  printf '%-26s %6d instructions per conversion\n' "$contender" "${per[$contender]}"
done
ratio() { awk -v a="${per[$1]}" -v b="${per[$2]}" -v n="$1 / $2" 'BEGIN { printf "%-46s %.3f\n", n, a / b }'; }
echo
for calendar in calendar calendar@umm-al-qura calendar@civil; do
  for range in "" -wide; do
    ratio "$calendar$range" "icu-civil$range"
    ratio "$calendar$range" "libitl$range"
  done
done
ratio calendar-walk icu-civil-walk
ratio calendar-walk libitl-walk
for jump in jump jump@umm-al-qura jump@civil; do
  ratio "$jump" icu-civil-jump
  ratio "$jump" libitl-jump
done
