#!/usr/bin/env bash
# The real program on a real X desktop with a notification area:
#   test_desktop.sh PROGRAM [SCREENSHOT_FOLDER]
# Checks the start in the tray, the shown window and its size, the
# single-instance notice, a start after a copy was killed, and the close.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

program=$1
shots=${2:-}
name=$(basename "$program")
# Refused at once: the start-up news check fails fast and shows nothing.
export MOONLEAF_NEWS_SERVER=127.0.0.1:1

private_fonts
start_desktop

settings() {
    printf '%s\n' "$@" >"$XDG_CONFIG_HOME/Moonleaf.ini"
}

echo "-- no settings file: the program starts in the tray, no window"
fresh_config
start_program first.log "$program"
wait_for 30 docked "$name" || fail "the tray icon did not dock"
sleep 1
has_visible_window "Veruz Ididadoz" && fail "the main window is shown"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

echo "-- Maximise=0: the window shows, its client area is 422 x 441"
fresh_config
settings "[General]" "Maximise=0" "NewsOnStart=0"
start_program first.log "$program"
wait_for 30 has_visible_window "Veruz Ididadoz" || fail "the main window did not show"
first_pid=$program_pid
window=$(visible_window "Veruz Ididadoz")
# The client area below the menu bar is a native child window of its own.
xwininfo -tree -id "$window" | grep -q "422x441+0+" || {
    xwininfo -tree -id "$window" >&2
    fail "no 422 x 441 client area"
}
wait_for 10 docked "$name" || fail "the tray icon did not dock"
if [[ -n $shots ]]; then
    sleep 1
    import -window "$window" "$shots/screenshot.png"
fi

echo "-- a second start shows the notice and ends; the first keeps running"
start_program second.log "$program"
second_pid=$program_pid
wait_for 20 has_visible_window "Moonleaf" || fail "no notice from the second copy"
notice=$(visible_window "Moonleaf")
xdotool windowactivate --sync "$notice" key --clearmodifiers Return
wait_for 10 process_ended "$second_pid" || fail "the second copy did not end"
wait "$second_pid" || fail "the second copy failed"
process_ended "$first_pid" && fail "the first copy ended"

echo "-- a copy killed outright does not block the next start"
kill -9 "$first_pid" 2>/dev/null
{ wait "$first_pid"; } 2>/dev/null || true
start_program third.log "$program"
third_pid=$program_pid
wait_for 30 has_visible_window "Veruz Ididadoz" || fail "the start after a killed copy did not show its window"

echo "-- closing the window with Maximise=0 ends the program"
window=$(visible_window "Veruz Ididadoz")
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
wait_for 10 process_ended "$third_pid" || fail "closing the window did not end the program"

echo "desktop: all checks passed"
