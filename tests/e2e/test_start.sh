#!/usr/bin/env bash
# The start as a user meets it, on a real X desktop with the stock fonts:
#   test_start.sh PROGRAM
# A fresh configuration folder (default settings) on a desktop whose tray is
# not there yet, with the news server answering, refusing and never
# answering: the window shows without warnings and every command opens its
# window on the first click. A close during the start-up news check ends the
# program at once; Exit with the news window open writes nothing; a tray
# that comes up late takes the icon while the window stays hidden; the
# first start in a tray says where the calendar is, once; a start from the
# applications menu shows the calendar.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

program=$1
name=$(basename "$program")

start_bare_desktop

settings() {
    printf '%s\n' "$@" >"$XDG_CONFIG_HOME/Moonleaf.ini"
}

# No message box of the program's own: a font warning or an error report.
no_message_box() {
    for title in " Warning!" " Error!"; do
        has_visible_window "$title" && fail "a message box \"$title\" is shown"
    done
    return 0
}

# The main window's client area, a native window of its own.
client_area() {
    xwininfo -children -id "$1" | awk '/422x441/ { print $1; exit }'
}

# menu_command WINDOW RIGHTS DOWNS: opens "File", moves RIGHTS menus to the
# right, DOWNS items down, and picks the item.
menu_command() {
    xdotool mousemove --window "$1" 14 10 click 1
    sleep 0.4
    for ((i = 0; i < $2; i++)); do xdotool key Right; done
    for ((i = 0; i < $3; i++)); do xdotool key Down; done
    xdotool key Return
}

# opens TITLE: the window appears within 5 s; then Escape (or alt+F4) closes
# it, given 10 s as every other close here: a loaded machine has outlasted 5.
opens() {
    wait_for 5 has_visible_window "$1" || fail "$2 did not open \"$1\" on the first click"
    local id
    id=$(visible_window "$1")
    xdotool windowactivate --sync "$id" key --clearmodifiers "${3:-Escape}" 2>/dev/null ||
        xdotool key --clearmodifiers "${3:-Escape}"
    wait_for 10 eval "! has_visible_window \"$1\"" || fail "\"$1\" did not close"
}

# Every command of the main window, each on the first try after the start.
every_command() {
    local window=$1 client
    client=$(client_area "$window")
    [[ -n $client ]] || fail "no client area"
    menu_command "$window" 1 0
    opens "Select Hijri date" "Tools > View Hijri Date"
    menu_command "$window" 2 0
    opens "Preferences" "Options > Preferences"
    menu_command "$window" 3 0
    opens "Moonleaf Islamic Calendar  - Version 1.4" "Help > About"
    # "Options" at (332, 4) in the input row below the 21 pixels of the title row.
    xdotool mousemove --window "$client" 368 37 click 1
    opens "Preferences" "the Options button"
    menu_command "$window" 3 1
    opens "Orvanta Direct" "Help > Orvanta Direct (News)" alt+F4
}

for server in answer refuse silent; do
    echo "-- fresh configuration, no tray yet, news server: $server"
    if [[ $server == refuse ]]; then
        export MOONLEAF_NEWS_SERVER=127.0.0.1:1
    else
        start_news_server "$server"
    fi
    fresh_config
    start_program "start-$server.log" "$program"
    pid=$program_pid
    # The first start was started by hand: no waiting for a tray.
    wait_for 5 has_visible_window "Veruz Ididadoz" || fail "the window did not show at once"
    window=$(visible_window "Veruz Ididadoz")
    sleep 1
    no_message_box
    if [[ $server == answer ]]; then
        wait_for 10 has_visible_window "Orvanta Direct" || fail "the news window did not show"
        opens "Orvanta Direct" "the start-up news check" alt+F4
    fi
    # The commands are given while the never-answering server is still waited for.
    every_command "$window"
    [[ $server != answer ]] && has_visible_window "Orvanta Direct" && fail "news window without news"
    no_message_box
    grep -q . "$e2e_work/start-$server.log" && fail "it wrote to its error output: $(cat "$e2e_work/start-$server.log")"
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    ended_cleanly "$pid" 5 "closing the window"
done

echo "-- a close during the start-up news check ends the program at once"
start_news_server silent
fresh_config
settings "[General]" "Maximise=0" "NewsOnStart=1"
start_program close-early.log "$program"
pid=$program_pid
wait_for 5 has_visible_window "Veruz Ididadoz" || fail "the window did not show"
window=$(visible_window "Veruz Ididadoz")
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
closed=$SECONDS
ended_cleanly "$pid" 1 "the close during the news check"
start_program after-close.log "$program"
pid=$program_pid
wait_for 5 has_visible_window "Veruz Ididadoz" || fail "the lock was not freed: no start after the close"
has_visible_window "Moonleaf" && fail "the next start found the old copy running"
kill "$pid"

echo "-- a start at login with no tray at all shows the window after waiting for one"
export MOONLEAF_NEWS_SERVER=127.0.0.1:1
fresh_config
settings "[General]" "Maximise=1" "NewsOnStart=0"
start_program no-tray.log "$program"
pid=$program_pid
sleep 8
has_visible_window "Veruz Ididadoz" && fail "the window did not wait for a tray"
wait_for 5 has_visible_window "Veruz Ididadoz" || fail "no window although no tray came"
window=$(visible_window "Veruz Ididadoz")
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
ended_cleanly "$pid" 5 "closing the window with no tray"

echo "-- a tray that comes up 3 s after a start at login takes the icon; the window stays hidden"
fresh_config
settings "[General]" "Maximise=1" "NewsOnStart=0"
start_program late-tray.log "$program"
pid=$program_pid
sleep 3
has_visible_window "Veruz Ididadoz" && fail "the window showed before the tray came"
start_tray
wait_for 10 docked "$name" || fail "the icon did not dock in the late tray"
sleep 8 # past the ten seconds that a start at login waits for a tray
has_visible_window "Veruz Ididadoz" && fail "the window showed although the tray came"
process_ended "$pid" && fail "the program ended"

echo "-- Exit with the news window open writes nothing"
kill "$pid"
start_news_server answer
fresh_config
settings "[General]" "Maximise=0" "NewsOnStart=1"
ini=$XDG_CONFIG_HOME/Moonleaf.ini
before="$(stat -c '%i %Y %s' "$ini") $(md5sum <"$ini")"
sleep 1 # a rewrite within the same second would keep the time stamp
start_program exit.log "$program"
pid=$program_pid
wait_for 10 has_visible_window "Orvanta Direct" || fail "the news window did not show"
wait_for 10 docked "$name" || fail "the icon did not dock"
icon=$(tray_icon "$name")
xdotool mousemove --window "$icon" 8 8 click 3
sleep 0.7
for _ in 1 2 3 4 5; do xdotool key Down; done
xdotool key Return
ended_cleanly "$pid" 5 "Exit"
after="$(stat -c '%i %Y %s' "$ini") $(md5sum <"$ini")"
[[ $before == "$after" ]] || fail "the settings file changed at exit: $before -> $after"
[[ -e $XDG_CONFIG_HOME/autostart ]] && fail "the start-up entry was written at exit"

export MOONLEAF_NEWS_SERVER=127.0.0.1:1
echo "-- the first start in the tray says where the calendar is, once in two starts"
# Started as at login (no argument), twice, with nothing saved in between.
fresh_config
for run in first second; do
    start_program "$run-run.log" "$program"
    pid=$program_pid
    wait_for 10 docked "$name" || fail "the icon did not dock"
    if [[ $run == first ]]; then
        wait_for 5 balloon_shown "$name" || fail "no first-run notice"
    else
        sleep 3
        balloon_shown "$name" && fail "the first-run notice came again at the second start"
    fi
    has_visible_window "Veruz Ididadoz" && fail "the window showed at the $run start"
    icon=$(tray_icon "$name")
    tray_command 5
    ended_cleanly "$pid" 5 "Exit at the $run start"
    [[ -e $XDG_CONFIG_HOME/Moonleaf.ini ]] && fail "the $run start wrote the settings file"
done

echo "-- a start from the applications menu shows the calendar, also of a running copy"
# The command line of the desktop entry, with this build's program.
entry=$(dirname "$0")/../../packaging/io.github.moonleaf.Moonleaf.desktop
read -r -a menu_start < <(sed -n 's/^Exec=[^ ]*//p' "$entry")
[[ ${menu_start[*]} == --show ]] || fail "the desktop entry does not ask for the calendar: ${menu_start[*]}"
for config in fresh "start at login"; do
    fresh_config
    [[ $config == fresh ]] || settings "[General]" "Maximise=1" "NewsOnStart=0"
    start_program menu.log "$program" "${menu_start[@]}"
    pid=$program_pid
    wait_for 5 has_visible_window "Veruz Ididadoz" || fail "$config: the menu's start showed no calendar"
    wait_for 10 docked "$name" || fail "$config: the icon did not dock"
    sleep 2
    balloon_shown "$name" && fail "$config: a first-run notice beside the calendar"
    window=$(visible_window "Veruz Ididadoz")
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    wait_for 5 eval '! has_visible_window "Veruz Ididadoz"' || fail "$config: the close did not hide the window"
    # Again from the menu: the running copy shows its calendar, with no notice.
    start_program menu-again.log "$program" "${menu_start[@]}"
    wait_for 5 has_visible_window "Veruz Ididadoz" || fail "$config: the second start from the menu showed nothing"
    ended_cleanly "$program_pid" 5 "the second start from the menu"
    has_visible_window "Moonleaf" && fail "$config: the second start from the menu showed its notice"
    icon=$(tray_icon "$name")
    tray_command 5
    ended_cleanly "$pid" 5 "$config: Exit"
done

echo "start: all checks passed"
