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

echo "-- the tray: its tip, and its menu opens the Hijri month dialog and the preferences"
icon=$(tray_icon "$name")
[[ -n $icon ]] || fail "no tray icon window"
sleep 2.5 # the tip is set at the first tick of the two-second timer
xdotool mousemove --window "$icon" 8 8
sleep 2
if [[ -n $shots ]]; then
    import -window root -crop 460x140+564+0 "$shots/tray-tip.png"
fi
before=$(window_digest "$window")
tray_command 2
await_window dialog "Select Hijri date" "View Hijri Date"
[[ -n $shots ]] && import -window "$dialog" "$shots/hijri-dialog.png"
# The dialog opens on Muharram of this Hijri year, a month that this page
# does not show: OK moves the calendar.
# OK stands in the button column at the right, below the 20 pixels of the
# top edge and title strip: (8, 24) in a column 89 wide of a client area 359
# wide, 75 x 25.
xdotool mousemove --window "$dialog" 315 56 click 1
wait_for 10 eval '! has_visible_window "Select Hijri date"' || fail "OK did not close the dialog"
sleep 0.5
[[ $(window_digest "$window") != "$before" ]] || fail "the calendar did not move"
tray_command 3
await_window prefs "Preferences" "Options"
[[ -n $shots ]] && import -window "$prefs" "$shots/preferences.png"
close_with "$prefs" "Preferences"

echo "-- a second start shows the notice and ends; the first keeps running"
# Shown before any window of its own exists: on top, or it may open unseen.
notice_on_top() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the notice is not on top"; }
second_copy "$program" notice_on_top

echo "-- a copy killed outright does not block the next start"
# Disowned first, so that the shell does not report the kill as a failure.
disown "$first_pid"
kill -9 "$first_pid"
wait_for 10 process_ended "$first_pid" || fail "the first copy did not die"
start_program third.log "$program"
third_pid=$program_pid
wait_for 30 has_visible_window "Veruz Ididadoz" || fail "the start after a killed copy did not show its window"

echo "-- closing the window with Maximise=0 ends the program"
window=$(visible_window "Veruz Ididadoz")
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
ended_cleanly "$third_pid" 10 "closing the window"

echo "-- the tray menu answers while a dialog is open: its Exit ends the program"
start_program fourth.log "$program"
fourth_pid=$program_pid
wait_for 30 has_visible_window "Veruz Ididadoz" || fail "the fourth start did not show its window"
wait_for 10 docked "$name" || fail "the fourth start's icon did not dock"
icon=$(tray_icon "$name")
tray_command 3
await_window prefs "Preferences" "Options"
tray_command 5 # Show Calendar, View Hijri Date, Options, Orvanta Direct (News), Exit
ended_cleanly "$fourth_pid" 10 "Exit from the tray menu under the preferences"

echo "desktop: all checks passed"
