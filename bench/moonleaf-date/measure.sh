#!/usr/bin/env bash
# Start-up cost of moonleaf-date beside date(1): both run once per round,
# alternately, so that load on the machine falls on both alike. Prints the
# minimum and median wall time of each, their ratio, and the shared libraries
# the program loads.
#   bench/moonleaf-date/measure.sh [path/to/moonleaf-date] [rounds]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$root/build/src/cli/moonleaf-date}
rounds=${2:-201}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config MOONLEAF_TODAY=2024-03-11 LC_ALL=C

micros() { # wall time of one run of "$@" in microseconds
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

mine=() peer=()
"$program" >/dev/null; date >/dev/null # warm the page cache
for ((i = 0; i < rounds; i++)); do
  mine+=("$(micros "$program")")
  peer+=("$(micros date)")
done

stats() { # min median of the arguments
  sort -n | awk '{ v[NR] = $1 } END { printf "%d %d\n", v[1], v[int((NR + 1) / 2)] }'
}
read -r mine_min mine_med < <(printf '%s\n' "${mine[@]}" | stats)
read -r peer_min peer_med < <(printf '%s\n' "${peer[@]}" | stats)
echo "rounds: $rounds"
echo "moonleaf-date: min ${mine_min} us, median ${mine_med} us"
echo "date:          min ${peer_min} us, median ${peer_med} us"
awk -v a="$mine_min" -v b="$peer_min" -v c="$mine_med" -v d="$peer_med" \
  'BEGIN { printf "ratio of minimums: %.2f, of medians: %.2f\n", a / b, c / d }'
echo "libraries loaded: $(LD_DEBUG=files "$program" 2>&1 >/dev/null | grep -c 'calling init:')"
echo "Qt libraries: $(ldd "$program" | awk '/libQt6/ { print $1 }' | tr '\n' ' ')"
