#!/usr/bin/env bash
# The real program on Wayland: sway without a screen (headless) and waybar's
# tray, the program on the toolkit's Wayland platform.
#   test_desktop_wayland.sh PROGRAM ICON_FOLDER [SCREENSHOT_FOLDER]
# Checks that the tray icon shows in waybar and that the main window, the
# message box, the Hijri month dialog, the preferences and the About dialog
# open, with a screenshot of each, that a modal dialog comes back in front of
# the main window clicked, and that a second start brings the calendar
# forward, on sway's default configuration, and that a panel started after
# the program still gets its icon. The wait window is left out: it
# shows only for the moment a search takes, too short for any screenshot.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
icons=$2
shots=${3:-}

# sway refuses to run as root. Run as nobody then, in a folder of its own
# with copies of the program, its news module and the scripts (the build tree may be closed
# to other users), and bring the screenshots back.
if [[ $(id -u) == 0 && -z ${MOONLEAF_E2E_UNPRIVILEGED:-} ]]; then
    command -v setpriv >/dev/null || { echo "FAIL: setpriv is missing" >&2; exit 1; }
    outer=$(mktemp -d)
    mkdir "$outer/shots" "$outer/scripts"
    cp "$here"/*.sh "$here"/*.py "$outer/scripts/"
    cp -r "$icons" "$outer/icons"
    cp "$program" "$outer/$(basename "$program")"
    # The news window comes from the module beside the program.
    cp "$(dirname "$program")"/moonleaf_news.so "$outer/"
    chown -R 65534:65534 "$outer"
    chmod 755 "$outer"
    status=0
    MOONLEAF_E2E_UNPRIVILEGED=1 HOME=$outer TMPDIR=$outer \
        setpriv --reuid=65534 --regid=65534 --clear-groups \
        "$outer/scripts/$(basename "$0")" "$outer/$(basename "$program")" "$outer/icons" \
        "${shots:+$outer/shots}" || status=$?
    if [[ -n $shots ]]; then cp "$outer"/shots/*.png "$shots"/ 2>/dev/null || true; fi
    rm -rf "$outer"
    exit "$status"
fi

source "$here/desktop.sh"
own_session_bus "$0" "$@"
export MOONLEAF_NEWS_SERVER=127.0.0.1:1
export NO_AT_BRIDGE=1
private_fonts
installed_icon "$icons"
export XDG_RUNTIME_DIR=$e2e_work/run XDG_CACHE_HOME=$e2e_work/cache
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

for tool in sway waybar grim wtype swaymsg; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
cat >"$e2e_work/waybar.json" <<'JSON'
{ "layer": "top", "position": "top", "height": 26, "modules-right": ["tray"],
  "tray": { "icon-size": 22, "spacing": 4 } }
JSON
echo 'window#waybar { background: #303030; }' >"$e2e_work/waybar.css"
# sway's own defaults otherwise: focus_on_window_activation "urgent", under
# which an activation request alone only marks a window.
cat >"$e2e_work/sway.conf" <<CONF
xwayland disable
output HEADLESS-1 resolution 1024x768
exec waybar -c $e2e_work/waybar.json -s $e2e_work/waybar.css >$e2e_work/waybar.log 2>&1
CONF
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$e2e_work/sway.conf" >"$e2e_work/sway.log" 2>&1 &
e2e_pids+=($!)
wayland_up() { ls "$XDG_RUNTIME_DIR"/wayland-[0-9] && ls "$XDG_RUNTIME_DIR"/sway-ipc.*; }
wait_for 20 wayland_up || skip "sway cannot start here: $(tail -n 5 "$e2e_work/sway.log")"
export WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n1)")
export SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* | head -n1)
wait_for 20 sni_host_ready || fail "waybar's tray did not start: $(cat "$e2e_work/waybar.log")"
sleep 1
grim -g "0,0 1024x26" "$e2e_work/bar-empty.png"

# window_at TITLE: where sway shows the window with that title.
window_at() { swaymsg -t get_tree | /usr/bin/python3 "$here/sway_window.py" "$1"; }
shows() { [[ -n $(window_at "$1") ]]; }
focused_window() { swaymsg -t get_tree | /usr/bin/python3 "$here/sway_window.py" --focused; }
# The floating windows' titles, bottom one first, "|" between them.
stacking() { swaymsg -t get_tree | /usr/bin/python3 "$here/sway_window.py" --stacking | paste -sd'|'; }
# shoot TITLE NAME: a screenshot of that window.
shoot() {
    local place
    place=$(window_at "$1")
    [[ -n $place ]] || fail "no window \"$1\" to photograph"
    grim -g "$place" "$e2e_work/$2.png"
    [[ -n $shots ]] && cp "$e2e_work/$2.png" "$shots/$2.png"
    return 0
}
focus() {
    swaymsg "[title=\"^$1\$\"] focus" >/dev/null
    sleep 0.3
}
close_window() { swaymsg "[title=\"^$1\$\"] kill" >/dev/null; }

export QT_QPA_PLATFORM=wayland
fresh_config
printf '%s\n' "[General]" "Maximise=0" "NewsOnStart=0" >"$XDG_CONFIG_HOME/Moonleaf.ini"

echo "-- a missing font is reported in the message box over the main window"
# Only the Liberation fonts: "Verdana" and its stand-in are missing.
sed -i 's|<dir>/usr/share/fonts</dir>|<dir>/usr/share/fonts/truetype/liberation</dir>|' "$FONTCONFIG_FILE"
start_program program.log "$program"
wait_for 30 shows " Warning!" || fail "no message box for the missing font: $(cat "$e2e_work/program.log")"
sleep 0.5
shoot " Warning!" wayland-message-box
close_window " Warning!"
wait_for 10 eval '! shows " Warning!"' || fail "the message box did not close"
sni wait 20 || fail "no StatusNotifierItem registered: $(cat "$e2e_work/program.log")"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit"
sed -i 's|<dir>/usr/share/fonts/truetype/liberation</dir>|<dir>/usr/share/fonts</dir>|' "$FONTCONFIG_FILE"
wait_for 10 eval '! sni wait 0' || fail "the ended program's tray icon stayed"

echo "-- the main window shows and the tray icon shows in waybar"
start_program program.log "$program"
wait_for 30 shows "Veruz Ididadoz" || fail "the main window did not show: $(cat "$e2e_work/program.log")"
sni wait 20 || fail "no StatusNotifierItem registered: $(cat "$e2e_work/program.log")"
sleep 1.5
grim -g "0,0 1024x26" "$e2e_work/bar-icon.png"
[[ $(md5sum <"$e2e_work/bar-empty.png") != $(md5sum <"$e2e_work/bar-icon.png") ]] ||
    fail "the icon does not show in waybar"
[[ -n $shots ]] && grim -g "904,0 120x26" "$shots/wayland-waybar-tray.png"
shoot "Veruz Ididadoz" wayland-main
[[ $(sni show | sed -n 's/^menu=//p') == "Show Calendar|View Hijri Date|-|Options|Orvanta Direct (News)|Exit Veruz Ididadoz" ]] ||
    fail "the tray menu is not the six items in order"

echo "-- the tray menu opens the Hijri month dialog"
sni click "View Hijri Date"
wait_for 10 shows "Select Hijri date" || fail "View Hijri Date did not open its dialog"
sleep 0.5
shoot "Select Hijri date" wayland-hijri-dialog
focus "Select Hijri date"
# The keyboard is a virtual one that comes and goes with wtype: the
# second's wait lets the program take it up before the key arrives.
wtype -s 1000 -k Escape
wait_for 10 eval '! shows "Select Hijri date"' || fail "Escape did not close the Hijri month dialog"

echo "-- a click on the main window brings its modal dialog back to the front"
# sway focuses and raises whatever is clicked; the dialog must come back in
# front with the focus, or it is drawn under the blocked main window, the
# keys go to that window and the program looks frozen. Headless sway has no
# pointer device: the seat's own cursor clicks.
sni click "View Hijri Date"
wait_for 10 shows "Select Hijri date" || fail "View Hijri Date did not open its dialog"
sleep 0.5
shoot "Select Hijri date" wayland-hijri-dialog-in-front
IFS=', x' read -r main_x main_y _ _ <<<"$(window_at "Veruz Ididadoz")"
swaymsg -r -m -t subscribe '["window"]' >"$e2e_work/focus-events.json" &
events=$!
sleep 0.3
# The main window's top left corner: the dialog, centred on it, leaves it bare.
swaymsg "seat - cursor set $((main_x + 12)) $((main_y + 12))" >/dev/null
swaymsg "seat - cursor press button1" >/dev/null
swaymsg "seat - cursor release button1" >/dev/null
swaymsg "seat - cursor set 1000 700" >/dev/null # off both windows
wait_for 5 eval '[[ $(focused_window) == "Select Hijri date" ]]' ||
    fail "the dialog did not take the focus back: \"$(focused_window)\" has it"
sleep 0.5
kill "$events"
# The click did reach the main window, and the dialog took the focus after it.
focus_order=$(/usr/bin/python3 "$here/sway_window.py" --focus-events <"$e2e_work/focus-events.json" | paste -sd'|')
[[ $focus_order == *"Veruz Ididadoz|"*"Select Hijri date" ]] ||
    fail "not the main window's focus, then the dialog's: $focus_order"
# In front in the compositor's stacking order, and on screen: where the
# dialog lies over the main window, the screen shows the dialog as it was
# when it opened, not the main window drawn over it.
[[ $(stacking) == *"Veruz Ididadoz|"*"Select Hijri date" ]] ||
    fail "the dialog is not above the main window: $(stacking)"
sleep 0.3
shoot "Select Hijri date" wayland-hijri-dialog-refocused
changed=$(compare -metric AE -fuzz 3% "$e2e_work/wayland-hijri-dialog-in-front.png" \
    "$e2e_work/wayland-hijri-dialog-refocused.png" null: 2>&1 || true)
area=$(identify -format '%[fx:w*h]' "$e2e_work/wayland-hijri-dialog-in-front.png")
((${changed%%.*} * 100 < area)) ||
    fail "the screen does not show the dialog in front: $changed of $area pixels differ"
# The keys reach the dialog with no further help.
wtype -s 1000 -k Escape
wait_for 10 eval '! shows "Select Hijri date"' || fail "Escape after the click did not close the dialog"

echo "-- the tray menu opens the preferences"
sni click "Options"
wait_for 10 shows "Preferences" || fail "Options did not open the preferences"
sleep 0.5
shoot "Preferences" wayland-preferences
close_window "Preferences"
wait_for 10 eval '! shows "Preferences"' || fail "the preferences did not close"

echo "-- the menu bar opens the About dialog from the keyboard"
# Headless sway has no pointer, so the menu bar is walked by keyboard: F10
# opens the first menu (File), Right moves along File, Tools, Options to
# Help, whose first item is "About Moonleaf". The pauses let each popup
# surface map and take the keyboard before the next key arrives.
about="Moonleaf Islamic Calendar  - Version 1.4"
focus "Veruz Ididadoz"
wtype -s 1000 -k F10 -s 500 -k Right -s 300 -k Right -s 300 -k Right -s 500 -k Return
wait_for 10 shows "$about" || fail "F10, Right and Enter did not open the About dialog"
sleep 0.5
shoot "$about" wayland-about
focus "$about"
# OK is the dialog's only button and holds the focus: Enter presses it.
wtype -s 1000 -k Return
wait_for 10 eval '! shows "$about"' || fail "Enter did not close the About dialog"
shows "Veruz Ididadoz" || fail "the main window went with the About dialog"

echo "-- a second start from the menu brings the running calendar to the front"
# Over another window of the program, with the focus: the knocking copy has
# no activation token to pass on, so sway's own request is what raises it.
sni click "Orvanta Direct (News)"
wait_for 10 shows "Orvanta Direct" || fail "the tray menu did not open the news window: $(tail -n 5 "$e2e_work/program.log")"
wait_for 5 eval '[[ $(focused_window) == "Orvanta Direct" ]]' || fail "the news window did not take the focus"
timeout 10 "$program" --show >"$e2e_work/show-again.log" 2>&1 ||
    fail "the second start ended with status $?: $(cat "$e2e_work/show-again.log")"
wait_for 5 eval '[[ $(focused_window) == "Veruz Ididadoz" ]]' ||
    fail "the second start did not bring the calendar forward: \"$(focused_window)\" has the focus"
close_window "Orvanta Direct"
wait_for 10 eval '! shows "Orvanta Direct"' || fail "the news window did not close"

echo "-- Exit ends the program"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit"

echo "-- a panel that starts after the program, as at login: the icon comes to it"
# Started with the window hidden in the tray; the panel comes 2 s later,
# within the program's wait for a tray, so the window stays hidden.
pkill -x waybar || true
wait_for 10 eval '! sni_host_ready' || fail "waybar's tray did not end"
printf '%s\n' "[General]" "Maximise=1" "NewsOnStart=0" >"$XDG_CONFIG_HOME/Moonleaf.ini"
start_program late-tray.log "$program"
sleep 2
waybar -c "$e2e_work/waybar.json" -s "$e2e_work/waybar.css" >"$e2e_work/waybar-late.log" 2>&1 &
e2e_pids+=($!)
wait_for 20 sni_host_ready || fail "waybar's tray did not start again: $(cat "$e2e_work/waybar-late.log")"
sni wait 20 || fail "no StatusNotifierItem in the panel that came later: $(cat "$e2e_work/late-tray.log")"
sleep 10 # past the program's wait for a tray
shows "Veruz Ididadoz" && fail "the window showed although the tray came"
sni click "Exit Veruz Ididadoz"
ended_cleanly "$program_pid" 10 "Exit"

echo "desktop (Wayland): all checks passed"
