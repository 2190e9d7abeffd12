#!/usr/bin/env bash
# The program as it ships, on a real X desktop with an answering news server:
# its news window opens at start from the news module, and then the program
# is ended each way it can end, each with exit status 0 and the settings file
# as it was:
#   test_exit.sh PROGRAM SESSION_MANAGER
# - default settings: "Exit Veruz Ididadoz" from the tray menu;
# - default settings: SIGTERM, and SIGHUP (a closed terminal);
# - Maximise=0: the main window's close;
# - default settings: a log-off, the session manager's question answered Yes;
# - default settings, the window shown: the session's end without a question,
#   then the session manager's "die".
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

program=$1
session_manager=$2
name=$(basename "$program")

private_fonts
start_desktop
start_news_server answer

settings() {
    printf '%s\n' "$@" >"$XDG_CONFIG_HOME/Moonleaf.ini"
}

# settings_state: the settings file's inode, time stamp, size and digest, or
# "none" when there is none.
settings_state() {
    local ini=$XDG_CONFIG_HOME/Moonleaf.ini
    if [[ -e $ini ]]; then
        echo "$(stat -c '%i %Y %s' "$ini") $(md5sum <"$ini")"
    else
        echo none
    fi
}

# start_with_news LOG [ARGS...]: starts the program; its news window must show, made by
# the news module, and its first update is given time to end.
start_with_news() {
    before=$(settings_state)
    sleep 1 # a rewrite within the same second would keep the time stamp
    start_program "$1" "$program" "${@:2}"
    wait_for 30 has_visible_window "Orvanta Direct" ||
        fail "the news window did not show: $(cat "$e2e_work/$1")"
    grep -q "/moonleaf_news.so$" "/proc/$program_pid/maps" ||
        fail "the news window does not come from the news module"
    sleep 1
}

# untouched WHAT: the settings file is as it was before the start.
untouched() {
    [[ $(settings_state) == "$before" ]] || fail "$1 changed the settings file: $before -> $(settings_state)"
}

echo "-- default settings: the news window, then Exit from the tray menu"
fresh_config
start_with_news tray-exit.log
wait_for 10 docked "$name" || fail "the icon did not dock"
icon=$(tray_icon "$name")
tray_command 5 # Show Calendar, View Hijri Date, Options, Orvanta Direct (News), Exit
ended_cleanly "$program_pid" 10 "Exit from the tray menu"
untouched "Exit"

for signal in TERM HUP; do
    echo "-- default settings: the news window, then SIG$signal, as the system's end or a closed terminal sends it"
    fresh_config
    start_with_news "$signal.log"
    kill -"$signal" "$program_pid"
    ended_cleanly "$program_pid" 10 "SIG$signal"
    untouched "SIG$signal"
done

echo "-- Maximise=0: the news window, then the main window's close"
fresh_config
settings "[General]" "Maximise=0"
start_with_news close.log
wait_for 10 has_visible_window "Veruz Ididadoz" || fail "the main window did not show"
xdotool windowactivate --sync "$(visible_window "Veruz Ididadoz")" key --clearmodifiers alt+F4
ended_cleanly "$program_pid" 10 "closing the main window"
untouched "the close"

echo "-- default settings: the news window, then a log-off answered Yes"
fresh_config
mkfifo "$e2e_work/sm-in"
"$session_manager" "$e2e_work/sm-address" <"$e2e_work/sm-in" >"$e2e_work/sm.log" 2>&1 &
e2e_pids+=($!)
exec 7>"$e2e_work/sm-in"
wait_for 10 test -s "$e2e_work/sm-address" || fail "the session manager did not start: $(cat "$e2e_work/sm.log")"
export SESSION_MANAGER=$(cat "$e2e_work/sm-address")
export ICEAUTHORITY=$e2e_work/ICEauthority
start_with_news log-off.log
wait_for 10 grep -q registered "$e2e_work/sm.log" || fail "the program did not join the session: $(cat "$e2e_work/log-off.log")"
echo logout >&7
await_window question " Confirmation!" "the log-off"
# Yes: 75 x 25 at the top of the 89-wide button column at the right, 24 down.
width=$(xwininfo -id "$question" | awk '/Width:/ { print $2 }')
xdotool mousemove --window "$question" $((width - 44)) 36 click 1
ended_cleanly "$program_pid" 10 "Yes to the log-off"
grep -q "interact-done cancel=0" "$e2e_work/sm.log" || fail "the log-off was not let go on: $(cat "$e2e_work/sm.log")"
untouched "the log-off"

echo "-- default settings, the window shown: the session's end without a question, then die"
fresh_config
start_with_news die.log --show
wait_for 10 has_visible_window "Veruz Ididadoz" || fail "the main window did not show"
wait_for 10 eval '[[ $(grep -c registered "$e2e_work/sm.log") == 2 ]]' ||
    fail "the program did not join the session: $(cat "$e2e_work/die.log")"
echo logout-none >&7
wait_for 10 eval '[[ $(grep -c save-yourself-done "$e2e_work/sm.log") == 2 ]]' ||
    fail "the program did not save itself: $(cat "$e2e_work/sm.log")"
echo die >&7
ended_cleanly "$program_pid" 10 "the session manager's die"
untouched "the session's end"
exec 7>&-
unset SESSION_MANAGER

echo "exit: all checks passed"
