#!/usr/bin/env bash
# The real program in Arabic, right to left, on a real X desktop, read over
# AT-SPI on a session bus of its own:
#   test_rtl.sh PROGRAM [SCREENSHOT_FOLDER]
# The month grid runs from the right: the week's first day (Saturday, as
# Arabic of Egypt has it) in the rightmost column, the day after a chosen
# day to its left, and the arrow keys move the way a right-to-left reader
# looks. The main window, Preferences, About, the news window, the Hijri
# month dialog and the message box open in Arabic (screenshots
# rtl-<window>.png when a folder is given) and the program ends with exit status 0.
set -euo pipefail

source "$(dirname "$0")/desktop.sh"
# X and a window manager, no tray: this test reads the program over AT-SPI.
start_a11y_desktop "$0" "$@"
program=$1
shots=${2:-}
act=$(dirname "$0")/atspi_act.py
# Refused at once: the news window shows its failure node.
export MOONLEAF_NEWS_SERVER=127.0.0.1:1
# A Wednesday: the days either side of it lie in the same week row.
export MOONLEAF_NOW="2024-03-13 12:00"
# The user's language from the settings file, whatever the system's.
export LANG=C.UTF-8 LANGUAGE= LC_ALL=

fresh_config
printf '%s\n' "[General]" "Maximise=0" "NewsOnStart=0" "[Language]" "Language=ar" \
    >"$XDG_CONFIG_HOME/Moonleaf.ini"
cp "$XDG_CONFIG_HOME/Moonleaf.ini" "$e2e_work/settings-before"
start_program rtl.log "$program"
wait_for 60 has_visible_window "Veruz Ididadoz" ||
    fail "the main window did not show; program log: $(cat "$e2e_work/rtl.log")"
main=$(visible_window "Veruz Ididadoz")

shot() { # shot WINDOW NAME
    [[ -n $shots ]] || return 0
    sleep 0.5
    import -window "$1" "$shots/rtl-$2.png"
}

echo "-- the month grid from the right, and its keys"
/usr/bin/python3 - "$program_pid" <<'PY' || fail "the grid is not right to left; program log: $(cat "$e2e_work/rtl.log")"
import subprocess
import sys
import time

import pyatspi

from atspi_tree import check, program_app, walk

pid = int(sys.argv[1])
app = program_app(pid)
table = next(n for n in walk(app) if n.getRole() == pyatspi.ROLE_TABLE)
grid = table.queryTable()
check(grid.getColumnDescription(0) == "السبت", "the week begins on Saturday (السبت)")

def x_of(cell):
    return cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x

check(x_of(grid.getAccessibleAt(0, 0)) > x_of(grid.getAccessibleAt(0, 6)),
      "the week's first day is the rightmost column")
cells = [grid.getAccessibleAt(r, c) for r in range(6) for c in range(7)]
chosen = [c for c in cells if c.getState().contains(pyatspi.STATE_SELECTED)]
check(len(chosen) == 1 and chosen[0].name.startswith("الأربعاء ١٣ مارس ٢٠٢٤"),
      f"today is chosen and named in Arabic with Arabic-Indic digits: {chosen[0].name!r}")
today_x = x_of(chosen[0])

subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Veruz Ididadoz$",
                "windowactivate", "--sync"], check=True, timeout=30)
check(table.queryComponent().grabFocus(), "the grid takes the focus")
time.sleep(0.5)

def press(key, weekday, side):
    subprocess.run(["xdotool", "key", key], check=True)
    deadline = time.time() + 10
    name = ""
    while time.time() < deadline:
        cells = [grid.getAccessibleAt(r, c) for r in range(6) for c in range(7)]
        focused = [c for c in cells if c.getState().contains(pyatspi.STATE_FOCUSED)]
        if len(focused) == 1 and focused[0].name.startswith(weekday):
            return focused[0]
        name = focused[0].name if focused else ""
        time.sleep(0.2)
    sys.exit(f"{key} did not move to {weekday}: {name!r}")

after = press("Left", "الخميس ١٤", "left")
check(x_of(after) < today_x, "Left moves to the next day, which stands to the left")
before = press("Right", "الأربعاء ١٣", "right")
before = press("Right", "الثلاثاء ١٢", "right")
check(x_of(before) > today_x, "Right moves to the day before, which stands to the right")
PY
shot "$main" main

echo "-- every window in Arabic"
open_by "menu item" "التفضيلات" "التفضيلات" prefs
shot "$prefs" preferences
close_with "$prefs" "التفضيلات"
cmp -s "$XDG_CONFIG_HOME/Moonleaf.ini" "$e2e_work/settings-before" ||
    fail "Escape in Preferences changed the settings file: $(cat "$XDG_CONFIG_HOME/Moonleaf.ini")"

open_by "menu item" "حول Moonleaf" "تقويم Moonleaf الإسلامي - الإصدار ١.٤" about
shot "$about" about
close_with "$about" "تقويم Moonleaf الإسلامي - الإصدار ١.٤"

# The translation begins with a right-to-left mark, so that it reads right
# to left although its first word is the publisher's Latin name.
open_by "menu item" $'\u200f'"Orvanta Direct (الأخبار)" "Orvanta Direct" news
sleep 1.5
shot "$news" news
close_with "$news" "Orvanta Direct" alt+F4

open_by "menu item" "عرض تاريخ هجري" "اختيار تاريخ هجري" hijri
shot "$hijri" hijri-dialog
# The message box: a page near the calendar's first one, then "<< Prev"
# until it refuses.
refuse_before_1800 "اختيار تاريخ هجري" "موافق" "Veruz Ididadoz" "<< السابق" " خطأ!"
shot "$message" message
close_with "$message" " خطأ!" Return

echo "-- Exit from the main window's File menu"
/usr/bin/python3 "$act" "$program_pid" "menu item" "إغلاق Moonleaf" || fail "no Close item"
ended_cleanly "$program_pid" 20 "Close"
grep -qx "Language=ar" "$XDG_CONFIG_HOME/Moonleaf.ini" ||
    fail "the language was lost: $(cat "$XDG_CONFIG_HOME/Moonleaf.ini")"
echo "PASS"
