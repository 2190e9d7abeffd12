#!/usr/bin/env bash
# The real program on X11 with a tray on the session bus: xfce4-panel's
# notification area hosts it as a StatusNotifierItem.
#   test_desktop_dbus_tray.sh PROGRAM ICON_FOLDER [SCREENSHOT_FOLDER]
# Checks what the item publishes (icon, title, tip, menu), that a click shows
# the window, that the menu's commands work, and where the windows open and
# whom they belong to; and that a first start, whose notice no notification
# server would show, shows the calendar.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
own_session_bus "$0" "$@"

program=$1
icons=$2
shots=${3:-}
export MOONLEAF_NEWS_SERVER=127.0.0.1:1
# GTK's accessibility bridge would start a bus of its own for the panel.
export NO_AT_BRIDGE=1

private_fonts
start_x11
start_xfce_tray
panel_shot() { import -window root -crop 1024x26+0+0 "$1"; }
panel_shot "$e2e_work/panel-empty.png"

installed_icon "$icons"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$e2e_work/config
mkdir -p "$XDG_CONFIG_HOME"
printf '%s\n' "[General]" "Maximise=1" "NewsOnStart=0" >"$XDG_CONFIG_HOME/Moonleaf.ini"

echo "-- start in the tray: the item is registered, no window shows"
start_program program.log "$program"
sni wait 30 || fail "the program registered no StatusNotifierItem: $(cat "$e2e_work/program.log")"
sleep 2.5 # the tip is set at the first tick of the two-second timer
has_visible_window "Veruz Ididadoz" && fail "the main window is shown"

echo "-- what the item publishes"
sni show >"$e2e_work/item.txt"
cat "$e2e_work/item.txt"
field() { sed -n "s/^$1=//p" "$e2e_work/item.txt"; }
[[ $(field icon-name) == io.github.moonleaf.Moonleaf ]] || fail "the icon is not published by its theme name"
[[ -n $(field icon-pixmaps) ]] || fail "no icon pictures published"
[[ -n $(field title) ]] || fail "no title"
# Today's Hijri date, a line break, today's Gregorian date.
field tooltip | grep -Eq '^[0-9]+[a-z]{2} .* A\.H\.\\n[0-9]+[a-z]{2} .* C\.E\.' ||
    fail "the tip is not today's two dates on two lines"
[[ $(field menu) == "Show Calendar|View Hijri Date|-|Options|Orvanta Direct (News)|Exit Veruz Ididadoz" ]] ||
    fail "the tray menu is not the six items in order"
sleep 1
panel_shot "$e2e_work/panel-icon.png"
[[ $(md5sum <"$e2e_work/panel-empty.png") != $(md5sum <"$e2e_work/panel-icon.png") ]] ||
    fail "the icon does not show in the panel"
[[ -n $shots ]] && import -window root -crop 240x26+784+0 "$shots/dbus-tray-xfce.png"

echo "-- a click on the icon shows the window, centred, its size fixed"
sni activate
wait_for 10 has_visible_window "Veruz Ididadoz" || fail "a click on the icon did not show the window"
main=$(visible_window "Veruz Ididadoz")
sleep 0.5
read -r mx my < <(window_origin "$main")
read -r mw mh < <(window_size "$main")
# The window's minimum and maximum are the same size, and it is that size.
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
max=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
[[ -n $min && $min == "$max" && $min == "${mw}x$mh" ]] ||
    fail "size limits min $min, max $max for a window of ${mw}x$mh"
# Centred on the screen's work area (the panel takes the top 26 pixels).
((${mx} + mw / 2 - 512 <= 2 && 512 - mx - mw / 2 <= 2)) || fail "not centred across: x $mx, width $mw"
centre_y=$(((26 + 768) / 2))
((my + mh / 2 - centre_y <= 2 && centre_y - my - mh / 2 <= 2)) || fail "not centred down: y $my, height $mh"

# opens_in_place OPEN TITLE ROUNDS: ROUNDS times, OPEN (a command) opens the
# window, which must stand where it stood the first time and be owned by the
# main window; Escape closes it. Leaves its place and size in place, size.
opens_in_place() {
    local open=$1 title=$2 rounds=$3 id first= round
    for ((round = 1; round <= rounds; round++)); do
        $open
        await_window id "$title" "$open"
        sleep 0.3
        place=$(window_origin "$id")
        [[ -z $first || $place == "$first" ]] || fail "\"$title\" opened at $place, at $first before"
        first=$place
        size=$(window_size "$id")
        xprop -id "$id" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
            fail "\"$title\" is not transient for the main window"
        close_with "$id" "$title"
    done
}

# centred_on_main TITLE: the window last measured by opens_in_place stands
# centred on the main window, to a pixel.
centred_on_main() {
    local x y w h
    read -r x y <<<"$place"
    read -r w h <<<"$size"
    ((x + w / 2 - mx - mw / 2 <= 1 && mx + mw / 2 - x - w / 2 <= 1 &&
        y + h / 2 - my - mh / 2 <= 1 && my + mh / 2 - y - h / 2 <= 1)) ||
        fail "\"$1\" at $x $y ($w x $h) is not centred on the window at $mx $my ($mw x $mh)"
}

echo "-- Options opens the preferences centred on the window, at the same place every time"
open_options() { sni click "Options"; }
opens_in_place open_options "Preferences" 3
centred_on_main "Preferences"

echo "-- View Hijri Date opens its dialog, owned by the main window, at the same place every time"
open_hijri() { sni click "View Hijri Date"; }
opens_in_place open_hijri "Select Hijri date" 2

echo "-- Help, About opens the About dialog centred on the window, at the same place every time"
open_about() {
    # "Help" is the menu bar's fourth menu, about 146 pixels in.
    xdotool windowactivate --sync "$main" mousemove --window "$main" 146 8 click 1
    sleep 0.5
    xdotool key Down Return
}
opens_in_place open_about "Moonleaf Islamic Calendar  - Version 1.4" 2
centred_on_main "the About dialog"

echo "-- Exit ends the program"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit"

echo "-- a first start with no notification server shows the calendar, not a lost notice"
gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner org.freedesktop.Notifications | grep -q false ||
    fail "a notification server runs on the test's bus"
export XDG_CONFIG_HOME=$e2e_work/config-first
mkdir -p "$XDG_CONFIG_HOME"
start_program first.log "$program"
sni wait 30 || fail "the program registered no StatusNotifierItem: $(cat "$e2e_work/first.log")"
wait_for 10 has_visible_window "Veruz Ididadoz" || fail "the first start showed no calendar"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit after the first start"
[[ -z $(ls -A "$XDG_CONFIG_HOME") ]] || fail "the first start wrote: $(ls -A "$XDG_CONFIG_HOME")"

echo "desktop (D-Bus tray): all checks passed"
