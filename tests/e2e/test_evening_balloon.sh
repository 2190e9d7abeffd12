#!/usr/bin/env bash
# The 29th evening's question where no notification server answers: the
# real program in an XEmbed tray (trayer) with no session bus shows it as the
# tray's balloon, whose click opens the program's own window with the
# answers; a reminder due at the same moment comes first, in a balloon of
# its own.
#   test_evening_balloon.sh PROGRAM
# In UTC with no place the evening begins at 19:30; by the calculated
# calendar 16 February 2026 is 29 Sha'ban 1447.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

program=$1
name=$(basename "$program")
export MOONLEAF_NEWS_SERVER=127.0.0.1:1
export TZ=UTC

private_fonts
start_desktop
fresh_config
settings=$XDG_CONFIG_HOME/Moonleaf.ini
printf '%s\n' "[General]" "Maximise=1" "NewsOnStart=0" >"$settings"

# balloon_window: the id of the program's balloon on the screen.
balloon_window() {
    local id
    for id in $(xdotool search --onlyvisible --classname "$name" 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && echo "$id" && return 0
    done
    return 1
}

echo "-- at 19:30 on 29 Sha'ban the question comes as the tray's balloon"
export MOONLEAF_NOW="2026-02-16 19:29:57"
start_program program.log "$program"
wait_for 30 docked "$name" || fail "the tray icon did not dock"
wait_for 20 balloon_shown "$name" || fail "no balloon: $(cat "$e2e_work/program.log")"
grep -q "SightingAsked=1447-08" "$settings" || fail "the question was not recorded as asked"

echo "-- a click on the balloon opens the answers; Yes writes the start"
balloon=$(balloon_window)
read -r width height < <(window_size "$balloon")
xdotool mousemove --window "$balloon" $((width / 2)) $((height / 2)) click 1
await_window notice "Moonleaf" "a click on the balloon"
read -r width height < <(window_size "$notice")
# The answers stand at the bottom, 25 pixels high, 4 apart, within 12 pixels
# of margin: Yes is the third from the bottom.
xdotool mousemove --window "$notice" $((width / 2)) $((height - 12 - 25 - 4 - 25 - 4 - 12)) click 1
wait_for 10 eval '! has_visible_window "Moonleaf"' || fail "the answer did not close the window"
wait_for 10 grep -qx "1447-09=2026-02-17" "$settings" || fail "the answer was not saved: $(cat "$settings")"

echo "-- Exit from the tray menu ends the program with status 0"
icon=$(tray_icon "$name")
tray_command 5
ended_cleanly "$program_pid" 10 "Exit"

echo "-- the evening before Eid: its reminder's balloon, then the question's"
# By the calculated calendar 18 March 2026 is 29 Ramadhan, and 1 Shawwal
# the next day: the reminder and the question are due at the same moment.
fresh_config
settings=$XDG_CONFIG_HOME/Moonleaf.ini
printf '%s\n' "[General]" "Maximise=1" "NewsOnStart=0" "[Calendar]" "HolyDayReminders=1" >"$settings"
export MOONLEAF_NOW="2026-03-18 19:29:57"
start_program eid.log "$program"
wait_for 30 docked "$name" || fail "the tray icon did not dock again"
wait_for 20 balloon_shown "$name" || fail "no balloon on Eid's evening: $(cat "$e2e_work/eid.log")"
grep -q "LastReminded=2026-03-19" "$settings" || fail "no reminder of Eid: $(cat "$settings")"
grep -q "SightingAsked=1447-09" "$settings" || fail "no question about Shawwal: $(cat "$settings")"
balloon=$(balloon_window)
read -r width height < <(window_size "$balloon")
xdotool mousemove --window "$balloon" $((width / 2)) $((height / 2)) click 1
wait_for 10 balloon_shown "$name" || fail "the question's balloon did not follow the reminder's"
has_visible_window "Moonleaf" && fail "the reminder's balloon opened the question"
balloon=$(balloon_window)
read -r width height < <(window_size "$balloon")
xdotool mousemove --window "$balloon" $((width / 2)) $((height / 2)) click 1
await_window notice "Moonleaf" "a click on the question's balloon"
icon=$(tray_icon "$name")
tray_command 5
ended_cleanly "$program_pid" 10 "Exit with the question open"

echo "evening notices as the tray's balloon: all checks passed"
