#!/usr/bin/env bash
# Instructions from start to the first paint, Moonleaf beside the bare Qt
# window and beside that window drawing Moonleaf's first-page texts in its
# five fonts (the least those texts cost), counted by callgrind on the
# benchmark's desktop (Xvfb, openbox, trayer):
# bench/startup/instructions.sh [build dir] [rounds]
# The desktop tests' fonts by default: the design's families present (DejaVu
# Sans and Liberation Sans under their names) and no other font rule. With
# MOONLEAF_FONTS=system, the machine's own font set-up as a Debian desktop
# has it: its rules (hinting, aliases, substitutes) and its fonts, among
# which none of the design's families, so each is drawn in its stand-in.
# Both end at once when painted (MOONLEAF_STARTUP_TRACE=exit), so the count
# covers the start alone. The counts hardly vary with the machine's load, as
# times on a shared machine do. With MOONLEAF_ANNOTATE set, the functions
# with the largest inclusive cost of Moonleaf's last count are listed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
rounds=${2:-3}
source "$root/tests/e2e/desktop.sh"
if [[ ${MOONLEAF_FONTS:-} == system ]]; then
  unset FONTCONFIG_FILE
else
  private_fonts
fi
start_desktop
# As on a desktop with the program installed: its icon in hicolor, beside
# whatever full icon theme the machine has (adwaita-icon-theme here).
installed_icon "$root/resources/icons/hicolor"

programs=(baseline:"$build/bench/baseline/bench_baseline_window"
  texts:"$build/bench/baseline/bench_design_texts_window" moonleaf:"$build/src/shell/moonleaf")

# A fresh configuration each start: the window shown, no news.
start() {
  local config
  config=$(mktemp -d -p "$e2e_work")
  printf '[General]\nMaximise=0\nNewsOnStart=0\n' >"$config/Moonleaf.ini"
  XDG_CONFIG_HOME=$config MOONLEAF_STARTUP_TRACE=exit MOONLEAF_NEWS_SERVER=127.0.0.1:1 "$@"
}

# One start of each first, outside callgrind: the font cache is built then.
for entry in "${programs[@]}"; do
  start "${entry#*:}" 2>/dev/null
done

declare -A counts
for ((round = 1; round <= rounds; round++)); do
  for entry in "${programs[@]}"; do
    name=${entry%%:*}
    log=$(start valgrind --tool=callgrind --callgrind-out-file="$e2e_work/$name.out" \
      "${entry#*:}" 2>&1)
    grep -q "painted" <<<"$log" || fail "$name did not paint: $log"
    # The process's own count: a child forked on the way (a bus launcher)
    # reports one of its own.
    pid=$(grep -o -m1 '^==[0-9]*==' <<<"$log")
    count=$(grep -o "^$pid Collected : [0-9]*" <<<"$log" | grep -o '[0-9]*$')
    counts[$name]+=" $count"
    printf 'round %d %-9s %12d instructions to the first paint\n' "$round" "$name" "$count"
  done
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
base=$(median "${counts[baseline]}")
texts=$(median "${counts[texts]}")
own=$(median "${counts[moonleaf]}")
awk -v b="$base" -v t="$texts" -v m="$own" 'BEGIN {
  printf "medians: baseline %.1f M, design texts %.1f M (%.2f), Moonleaf %.1f M\n", b / 1e6, t / 1e6, t / b, m / 1e6
  printf "Moonleaf / baseline = %.2f (target at most 1.2), Moonleaf / design texts = %.2f\n", m / b, m / t
}'

if [[ -n ${MOONLEAF_ANNOTATE:-} ]]; then
  callgrind_annotate --inclusive=yes --threshold=99 "$e2e_work/moonleaf.out" | head -n 60
fi
