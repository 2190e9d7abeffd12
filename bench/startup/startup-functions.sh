#!/usr/bin/env bash
# Writes src/shell/startup-functions.txt: the program's own functions that
# run from its start until it idles in the tray, by their linker names,
# counted by callgrind on the benchmark's desktop (Xvfb, openbox, trayer,
# the icon theme installed, a fresh configuration with the window shown):
#   bench/startup/startup-functions.sh [build dir]
# The program is linked with these functions first and together
# (cmake/StartupOrder.cmake), so that the kernel maps the code the start runs
# and not the dialogs' and settings' code between it: every page of the
# binary touched maps its 64 KiB neighbourhood. Run it again after large
# changes to the start; a stale list costs memory, never correctness.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
program=$build/src/shell/moonleaf
list=$root/src/shell/startup-functions.txt
source "$root/tests/e2e/desktop.sh"
private_fonts
start_desktop
installed_icon "$root/resources/icons/hicolor"

# A fresh configuration each start, the window shown and no news, as the
# start-up benchmark has it.
fresh_config() {
  local config
  config=$(mktemp -d -p "$e2e_work")
  printf '[General]\nMaximise=0\nNewsOnStart=0\n' >"$config/Moonleaf.ini"
  echo "$config"
}
# One start outside callgrind first: the font cache is built then.
XDG_CONFIG_HOME=$(fresh_config) MOONLEAF_STARTUP_TRACE=exit MOONLEAF_NEWS_SERVER=127.0.0.1:1 \
  "$program" 2>/dev/null
out=$e2e_work/callgrind.out
XDG_CONFIG_HOME=$(fresh_config) MOONLEAF_NEWS_SERVER=127.0.0.1:1 \
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$out" "$program" 2>/dev/null &
pid=$!
# Past the first paint, the tray icon and the work deferred after it, as the
# resident memory is measured after 10 s of idling.
sleep 25
callgrind_control --dump "$pid" >/dev/null 2>&1
sleep 2
kill "$pid"
wait "$pid" 2>/dev/null || true

# Every function of the program itself that ran, by its linker name: what
# callgrind names a function where it first meets it, as caller or callee.
# Only the dump taken while it idled (out.1): the rest, written when the
# program ends, holds its way out (destructors, clean-up), which the start
# never runs.
declare -A ran
while read -r name; do
  ran[$name]=1
done < <(cat "$out".* | sed -n "s/^c\{0,1\}fn=([0-9]*) //p" | sort -u)
{
  echo "# Written by bench/startup/startup-functions.sh: the program's functions"
  echo "# that run from its start until it idles, linked first and together."
  # A function's section bears one of its names (a constructor has two at one
  # address, and callgrind reports either): every name at an address that ran.
  nm --defined-only "$program" | awk '$2 ~ /^[tTwW]$/ { print $1, $3 }' | sort >"$e2e_work/symbols"
  while read -r address symbol; do
    if [[ -n ${ran[$symbol]:-} ]]; then
      echo "$address"
    fi
  done <"$e2e_work/symbols" | sort -u | join - "$e2e_work/symbols" | cut -d' ' -f2 | sort -u
} >"$list"
echo "$(($(wc -l <"$list") - 2)) functions written to $list"
