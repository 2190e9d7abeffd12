#!/usr/bin/env bash
# The 29th evening's question and a reminder through the desktop's
# notifications: the real program on X11, its tray on the session bus
# (xfce4-panel), a notification server of the test's own on that bus, and
# the clock started where the test wants it (MOONLEAF_NOW).
#   test_evening_notices.sh PROGRAM MOONLEAF_DATE
# In UTC the time zone has no place, so the evening begins at 19:30; by the
# calculated calendar 16 February 2026 is 29 Sha'ban 1447 and Sha'ban has 30
# days. Checks: asked once at 19:30, "Yes" writes the start of Ramadhan and
# the tip and moonleaf-date follow at once, the evening-before reminder that
# the answer brings, nothing twice after a restart, exit status 0, no
# question left on the screen by an Exit, a question the server lets expire
# asked again later, and the open question in a window of its own once the
# notification server has gone.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
own_session_bus "$0" "$@"

program=$1
moonleaf_date=$2
export MOONLEAF_NEWS_SERVER=127.0.0.1:1
export NO_AT_BRIDGE=1 TZ=UTC

private_fonts
start_x11
start_xfce_tray

notices=$e2e_work/notices.jsonl
# start_server: the notification server, on the name; sets server_pid.
start_server() {
    rm -f "$e2e_work/notices.ready"
    /usr/bin/python3 "$(dirname "$0")/notification_server.py" "$notices" "$e2e_work/notices.ready" \
        >>"$e2e_work/notification-server.log" 2>&1 &
    server_pid=$!
    e2e_pids+=("$server_pid")
    wait_for 10 test -s "$e2e_work/notices.ready" || fail "the notification server did not start"
}
start_server
touch "$notices"

export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$e2e_work/config
mkdir -p "$XDG_CONFIG_HOME"
settings=$XDG_CONFIG_HOME/Moonleaf.ini
printf '%s\n' "[General]" "Maximise=1" "NewsOnStart=0" \
    "[Calendar]" "DayFromSunset=1" "HolyDayReminders=1" >"$settings"

# count SUMMARY: how many notices with that summary the server took.
count() {
    /usr/bin/python3 -c 'import json, sys
print(sum(1 for line in open(sys.argv[1], encoding="utf-8")
          if json.loads(line).get("summary") == sys.argv[2]))' "$notices" "$1"
}
# notice_field SUMMARY FIELD: a field of the last notice with that summary.
notice_field() {
    /usr/bin/python3 -c 'import json, sys
found = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")
         if json.loads(line).get("summary") == sys.argv[2]]
print(json.dumps(found[-1][sys.argv[3]], ensure_ascii=False) if found else "")' "$notices" "$1" "$2"
}
# counted SUMMARY N: exactly N such notices so far.
counted() { [[ $(count "$1") == "$2" ]]; }
# closed ID: the program took notice ID off the screen.
closed() { grep -qx "{\"closed\": $1}" "$notices"; }
tip() { sni show | sed -n 's/^tooltip=//p'; }
question="Was the new crescent seen tonight?"
reminder="Tomorrow: Ramadhan (1 Ramadhan 1447)"

echo "-- from 19:29:55 on 29 Sha'ban: the question at 19:30"
export MOONLEAF_NOW="2026-02-16 19:29:55"
start_program program.log "$program"
sni wait 30 || fail "the program registered no StatusNotifierItem: $(cat "$e2e_work/program.log")"
wait_for 20 counted "$question" 1 || fail "no question by 19:30: $(cat "$notices")"
[[ $(notice_field "$question" actions) == '[["yes", "Yes: tomorrow is 1 Ramadhan"], ["no", "No: tomorrow is 30 Sha'"'"'ban"], ["later", "Ask later"]]' ]] ||
    fail "the answers are not the two days and a later: $(notice_field "$question" actions)"
[[ $(notice_field "$question" timeout) == 0 ]] || fail "the question expires"
grep -q "SightingAsked=1447-08" "$settings" || fail "the question was not recorded as asked"

echo "-- since 19:30 the tip and moonleaf-date tell 30 Sha'ban"
wait_for 5 eval '[[ $(tip) == "30th Sha'"'"'ban, 1447 A.H. (since 19:30)\\n16th February, 2026 C.E." ]]' ||
    fail "the tip before the answer: $(tip)"
MOONLEAF_NOW="2026-02-16 19:31" "$moonleaf_date" | head -n1 | grep -qx "30th Sha'ban, 1447 A.H. (since 19:30)" ||
    fail "moonleaf-date before the answer: $(MOONLEAF_NOW="2026-02-16 19:31" "$moonleaf_date")"

echo "-- the answer Yes: 1 Ramadhan is tomorrow, in the file, the tip and moonleaf-date"
gdbus call --session -d org.freedesktop.Notifications -o /org/freedesktop/Notifications \
    -m io.github.moonleaf.TestNotifications.Invoke "$(notice_field "$question" id)" yes >/dev/null
wait_for 10 grep -qx "1447-09=2026-02-17" "$settings" || fail "the answer was not saved: $(cat "$settings")"
wait_for 5 eval '[[ $(tip) == "1st Ramadhan, 1447 A.H. (since 19:30)\\n16th February, 2026 C.E.\\n\\n** Today is Ramadhan" ]]' ||
    fail "the tip after the answer: $(tip)"
MOONLEAF_NOW="2026-02-16 19:32" "$moonleaf_date" | head -n1 | grep -qx "1st Ramadhan, 1447 A.H. (since 19:30)" ||
    fail "moonleaf-date after the answer: $(MOONLEAF_NOW="2026-02-16 19:32" "$moonleaf_date")"

echo "-- the evening before 1 Ramadhan: its reminder, once"
wait_for 10 counted "$reminder" 1 || fail "no reminder: $(cat "$notices")"
grep -q "LastReminded=2026-02-17" "$settings" || fail "the reminder was not recorded"

echo "-- Exit from the tray ends the program with status 0"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit"

echo "-- a restart the same evening asks and reminds no more"
export MOONLEAF_NOW="2026-02-16 19:45"
start_program restart.log "$program"
sni wait 30 || fail "the restarted program registered no StatusNotifierItem"
sleep 5 # past the first ticks of the two-second timer
counted "$question" 1 || fail "asked again: $(cat "$notices")"
counted "$reminder" 1 || fail "reminded again: $(cat "$notices")"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit of the restarted program"

echo "-- Exit with the question unanswered takes it off the screen"
# 29 Ramadhan, by the start announced above: the question about Shawwal.
export MOONLEAF_NOW="2026-03-17 19:45"
start_program unanswered.log "$program"
wait_for 30 counted "$question" 2 || fail "no question about Shawwal: $(cat "$notices")"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit with the question open"
closed "$(notice_field "$question" id)" || fail "the question stayed on the screen: $(cat "$notices")"

echo "-- a question the server lets expire unanswered is asked again later"
sed -i '/^SightingAsked=/d' "$settings"
start_program expired.log "$program"
wait_for 30 counted "$question" 3 || fail "no question about Shawwal again: $(cat "$notices")"
gdbus call --session -d org.freedesktop.Notifications -o /org/freedesktop/Notifications \
    -m io.github.moonleaf.TestNotifications.Expire "$(notice_field "$question" id)" >/dev/null
wait_for 10 grep -qx "SightingAsked=" "$settings" ||
    fail "an expired question counts as asked: $(cat "$settings")"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit after the question expired"

echo "-- the open question comes in a window when the notification server goes"
sed -i '/^SightingAsked=/d' "$settings"
start_program gone.log "$program"
wait_for 30 counted "$question" 4 || fail "no question about Shawwal again: $(cat "$notices")"
kill "$server_pid"
wait "$server_pid" || true
await_window notice "Moonleaf" "the notification server's end"
# It comes by the clock: the keyboard stays with the window that had it.
[[ $(xdotool getactivewindow) != "$notice" ]] || fail "the question's window took the keyboard"
start_server
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit with the question in a window"

echo "evening notices: all checks passed"
