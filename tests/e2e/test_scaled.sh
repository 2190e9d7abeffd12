#!/usr/bin/env bash
# The real program drawn at a scale factor on a real X desktop:
#   test_scaled.sh PROGRAM BITMAP_FOLDER SCALE [SCREENSHOT_FOLDER]
# Opens the main window and every dialog at QT_SCALE_FACTOR=SCALE and takes a
# screenshot of each, named scale<SCALE>-<window>.png. At a whole scale of 2
# or more the holy-day pictures must be drawn from their finer drawings: a
# picture of the page is found pixel for pixel as its "@2x" drawing in the
# screenshot, with more distinct pixel rows than the 16-pixel one has.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

program=$1
bitmaps=$2
scale=$3
shots=${4:-}
name=$(basename "$program")
# Refused at once: the news checks fail fast and show the failure node.
export MOONLEAF_NEWS_SERVER=127.0.0.1:1

# px N: N logical pixels as screen pixels at this scale.
px() {
    python3 -c "import sys; print(round(float(sys.argv[1]) * float(sys.argv[2])))" "$1" "$scale"
}

shot() { # shot WINDOW NAME
    [[ -n $shots ]] || return 0
    sleep 0.5
    import -window "$1" "$shots/scale$scale-$2.png"
}

private_fonts
E2E_SCREEN=2400x2000x24 start_desktop
export QT_SCALE_FACTOR=$scale
fresh_config
printf '%s\n' "[General]" "Maximise=0" "NewsOnStart=0" >"$XDG_CONFIG_HOME/Moonleaf.ini"

echo "-- scale $scale: the main window"
start_program scaled.log "$program"
# A loaded machine can take its time to start the program.
wait_for 60 has_visible_window "Veruz Ididadoz" || fail "the main window did not show"
window=$(visible_window "Veruz Ididadoz")
wait_for 10 docked "$name" || fail "the tray icon did not dock"
icon=$(tray_icon "$name")
[[ -n $icon ]] || fail "no tray icon window"
shot "$window" main
shot "$icon" tray-icon


echo "-- the Hijri month dialog; OK shows the page of 1 Muharram with its picture"
tray_command 2
await_window dialog "Select Hijri date" "View Hijri Date"
shot "$dialog" hijri-dialog
# OK: (8, 24) in the button column 89 wide at the right of the 359-wide
# client area, below the 20 pixels of top edge and title strip.
xdotool mousemove --window "$dialog" "$(px 315)" "$(px 56)" click 1
wait_for 10 eval '! has_visible_window "Select Hijri date"' || fail "OK did not close the dialog"
sleep 1
page=$e2e_work/page.png
import -window "$window" "$page"
[[ -n $shots ]] && cp "$page" "$shots/scale$scale-main-muharram.png"

if [[ $scale == 2 || $scale == 2.0 ]]; then
    python3 - "$page" "$bitmaps" <<'PY' || fail "no holy-day picture drawn from its finer drawing"
import glob, os, subprocess, sys

def read(path):
    """(width, height, rows of RGB bytes) through ImageMagick's PPM."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    width, height = int(fields[1]), int(fields[2])
    return width, height, [data[at + y * width * 3: at + (y + 1) * width * 3] for y in range(height)]

_, _, screen = read(sys.argv[1])
found = 0
for finer in sorted(glob.glob(os.path.join(sys.argv[2], "*@2x.png"))):
    coarse = finer.replace("@2x", "")
    w, h, picture = read(finer)
    _, _, small = read(coarse)
    # Find the picture's rows, one below the other, anywhere on the screen.
    for y, row in enumerate(screen[:len(screen) - h + 1]):
        x = row.find(picture[0])
        while x >= 0:
            if x % 3 == 0 and all(screen[y + j][x:x + w * 3] == picture[j] for j in range(h)):
                rows = len(set(screen[y + j][x:x + w * 3] for j in range(h)))
                print(f"{os.path.basename(finer)} at ({x // 3}, {y}): {rows} distinct rows,"
                      f" the 16-pixel drawing {len(set(small))}")
                if rows <= len(set(small)):
                    sys.exit(1)
                found += 1
            x = row.find(picture[0], x + 1)
sys.exit(0 if found else 1)
PY
fi

echo "-- the preferences"
tray_command 3
await_window prefs "Preferences" "Options"
shot "$prefs" preferences
close_with "$prefs" "Preferences"

echo "-- the news window, after a failed update: the failure node and its picture"
tray_command 4
await_window news "Orvanta Direct" "News"
# Update: 61 x 25 at (8, 8) of the button strip below the 20 pixels of top
# edge and title strip.
xdotool mousemove --window "$news" "$(px 38)" "$(px 40)" click 1
sleep 1.5
shot "$news" news
close_with "$news" "Orvanta Direct" alt+F4

echo "-- the About box, from the Help menu"
# File opens from the menu bar's left end; Left wraps round to Help, whose
# first item is the About box.
xdotool windowactivate --sync "$window" mousemove --window "$window" "$(px 12)" "$(px 8)" click 1
sleep 0.5
xdotool key Left
sleep 0.5
xdotool key Return
wait_for 10 has_visible_window "Moonleaf Islamic Calendar  - Version 1.4" ||
    fail "Help did not open the About box"
about=$(visible_window "Moonleaf Islamic Calendar  - Version 1.4")
shot "$about" about
# OK: 75 x 25 at (297, 316).
xdotool mousemove --window "$about" "$(px 334)" "$(px 328)" click 1
wait_for 10 eval '! has_visible_window "Moonleaf Islamic Calendar  - Version 1.4"' ||
    fail "the About box did not close"

echo "-- the wait window and the message dialog: the page of 1215 pages back before 1800"
tray_command 2
await_window dialog "Select Hijri date" "View Hijri Date"
# The year: a spin box 65 x 22 at (172, 68).
xdotool mousemove --window "$dialog" "$(px 204)" "$(px 79)" click 1 key ctrl+a type 1215
xdotool mousemove --window "$dialog" "$(px 315)" "$(px 56)" click 1
# The wait window stands only while the search runs: caught if it can be.
if wait_for 3 has_visible_window "Calculating Date"; then
    shot "$(visible_window "Calculating Date")" wait || true
fi
wait_for 30 eval '! has_visible_window "Select Hijri date"' || fail "OK did not close the dialog"
# "<< Prev": 48 x 25 at (8, 8) of the calendar, which stands at (17, 54) of
# the client area below the menu bar.
for _ in $(seq 12); do
    xdotool mousemove --window "$window" "$(px 57)" "$(px 101)" click 1
    wait_for 1 has_visible_window " Error!" && break
done
has_visible_window " Error!" || fail "paging before 1800 showed no message"
message=$(visible_window " Error!")
shot "$message" message
# OK: 75 x 25 at the top of the 89-wide button column at the right, 24 down.
width=$(xwininfo -id "$message" | awk '/Width:/ { print $2 }')
xdotool mousemove --window "$message" $((width - $(px 44))) "$(px 36)" click 1
wait_for 10 eval '! has_visible_window " Error!"' || fail "the message did not close"

echo "-- the notice of a second copy"
notice_shot() { shot "$1" notice; }
second_copy "$program" notice_shot

echo "scale $scale: all checks passed"
