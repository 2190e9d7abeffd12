#!/usr/bin/env bash
# The real program as a screen reader meets it: over AT-SPI on a session bus
# of its own, on a real X desktop.
#   test_accessibility.sh PROGRAM
# Walks the main window's accessible tree: the calendar is a table of seven
# columns whose chosen cell names today in full, blank cells say nothing, the
# flat buttons are push buttons and the publisher's address is a link; then
# moves the chosen day with the Down key and reads the newly focused cell,
# and hears the focus event a move with Right sends. Then opens every window
# as a screen reader's user would (each page of Preferences, the news window,
# the message box) and reads each: every control showing has a role and a
# name, no name is an object name or carries blanks or line breaks, nothing
# hidden is in the tree; in Preferences, the general options read as check
# boxes, and a tick by Space is heard and one by the screen reader's action
# done; and the program ends with exit status 0.
set -euo pipefail

source "$(dirname "$0")/desktop.sh"
# X and a window manager, no tray: this test reads the program over AT-SPI.
start_a11y_desktop "$0" "$@"
program=$1
# Refused at once: the start-up news check fails fast and shows nothing.
export MOONLEAF_NEWS_SERVER=127.0.0.1:1

fresh_config
printf '%s\n' "[General]" "Maximise=0" "NewsOnStart=0" >"$XDG_CONFIG_HOME/Moonleaf.ini"
start_program a11y.log "$program"
# Generous: a loaded machine starts the program slowly.
wait_for 60 has_visible_window "Veruz Ididadoz" ||
    fail "the main window did not show; program log: $(cat "$e2e_work/a11y.log")"

echo "-- the main window's accessible tree"
/usr/bin/python3 - "$program_pid" <<'PY' || fail "the accessible tree is not right; program log: $(cat "$e2e_work/a11y.log")"
import datetime
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import check, find, program_app

pid = int(sys.argv[1])

def day_name(day):
    return f"{day.strftime('%A')} {day.day} {day.strftime('%B')} {day.year}, "

app = program_app(pid)
frames = find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "Veruz Ididadoz")
check(len(frames) == 1, "one frame named Veruz Ididadoz")
window = frames[0]

buttons = {n.name for n in find(window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON)}
check({"Go", "Today", "Options", "<< Prev", "Next >>"} <= buttons,
      f"the flat buttons are push buttons named by their captions: {sorted(buttons)}")
check(len(find(window, lambda n: n.getRole() == pyatspi.ROLE_LINK and n.name)) == 1,
      "the publisher's address is a named link")

tables = find(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
check(len(tables) == 1, "the calendar grid is one table")
table = tables[0]
grid = table.queryTable()
check((grid.nRows, grid.nColumns) == (6, 7), "six weeks of seven days")
check(grid.getColumnDescription(0) == "Sunday", "its columns are named by weekday")

cells = [grid.getAccessibleAt(r, c) for r in range(6) for c in range(7)]
check(all(cell.getRole() == pyatspi.ROLE_TABLE_CELL for cell in cells), "every cell is a cell")
blank = [cell for cell in cells if cell.name == ""]
check(len(blank) >= 42 - 31, "the blank cells say nothing")
today = datetime.date.today()
chosen = [cell for cell in cells if cell.getState().contains(pyatspi.STATE_SELECTED)]
check(len(chosen) == 1, "exactly one chosen cell")
hijri = r"\d{1,2} [A-Za-z' -]+ \d{4}"
check(re.fullmatch(re.escape(day_name(today)) + hijri + r"(, .+)?", chosen[0].name) is not None,
      f"the chosen cell names today in full: {chosen[0].name!r}")

# The keyboard: focus the grid, move a week on, read the focused cell. The
# window must be the active one for the key to reach it.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Veruz Ididadoz$",
                "windowactivate", "--sync"], check=True, timeout=30)
check(table.queryComponent().grabFocus(), "the grid takes the focus")
time.sleep(0.5)
subprocess.run(["xdotool", "key", "Down"], check=True)
later = today + datetime.timedelta(days=7)
deadline = time.time() + 10
name = ""
while time.time() < deadline:
    cells = [grid.getAccessibleAt(r, c) for r in range(6) for c in range(7)]
    focused = [cell for cell in cells if cell.getState().contains(pyatspi.STATE_FOCUSED)]
    name = focused[0].name if len(focused) == 1 else ""
    if name.startswith(day_name(later)):
        break
    time.sleep(0.2)
check(name.startswith(day_name(later)), f"Down focuses the day a week later: {name!r}")

# What a screen reader speaks on a move: the focus event of the new cell.
from gi.repository import GLib

heard = []

def on_focus(event):
    source = event.source
    if event.detail1 == 1 and source is not None and source.getRole() == pyatspi.ROLE_TABLE_CELL:
        heard.append(source.name)

def press_right():
    subprocess.run(["xdotool", "key", "Right"], check=True)
    return False

def stop():
    pyatspi.Registry.stop()
    return False

pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.timeout_add(500, press_right)
GLib.timeout_add(5000, stop)
pyatspi.Registry.start()
next_day = later + datetime.timedelta(days=1)
check(any(n.startswith(day_name(next_day)) for n in heard),
      f"Right announces the next day's cell: {heard!r}")
PY

act=$(dirname "$0")/atspi_act.py
audit() { # audit TITLE [ROLE=NAME...]
    /usr/bin/python3 "$(dirname "$0")/atspi_audit.py" "$program_pid" "$@" ||
        fail "\"$1\" is not named for a screen reader"
}
echo "-- every window named for a screen reader"
audit "Veruz Ididadoz" "combo box@Month" "spin button=Year" "menu item=Close Moonleaf"
/usr/bin/python3 - "$program_pid" <<'PY' || fail "the legend is not read"
import sys

import pyatspi

from atspi_tree import check, find, program_app, window

main = window(program_app(int(sys.argv[1])), "Veruz Ididadoz")
table = find(main, lambda n: n.getRole() == pyatspi.ROLE_TABLE)[0]
check(table.description.startswith("Gregorian (Christian) Date, Hijri Date ("),
      f"the grid's description reads the legend: {table.description!r}")
PY

open_by "menu item" "Preferences" "Preferences" prefs
schemes=()
for scheme in Green Gold Aqua Blue Purple Silver; do schemes+=("radio button=$scheme"); done
audit "Preferences" "${schemes[@]}" "combo box@Hijri Date Correction" "list=General Options"
echo "-- the general options: items that can be ticked, and a tick that is heard"
/usr/bin/python3 - "$program_pid" <<'PY' || fail "the general options are not read as check items"
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_tree import check, find, program_app, window

prefs = window(program_app(int(sys.argv[1])), "Preferences")
options = find(prefs, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == "General Options")[0]
items = [options.getChildAtIndex(i) for i in range(options.childCount)]
ticked = lambda item: item.getState().contains(pyatspi.STATE_CHECKED)
# A check box: the toolkit's bridge (Qt 6.4) passes on no "checkable" state,
# and a list item without it is read with no word of its tick.
check([item.getRole() for item in items] == [pyatspi.ROLE_CHECK_BOX] * 2 and all(item.name for item in items),
      f"two named check boxes: {[(item.getRoleName(), item.name) for item in items]!r}")
check(not any(ticked(item) for item in items), "neither is ticked, as the settings have it")
# A combo box says its choice: the bridge passes on no other value.
correction = find(prefs, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX)[0]
check(correction.name == "No Correction", f"the correction says its choice: {correction.name!r}")

heard = []

def on_checked(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_CHECK_BOX:
        heard.append((event.source.name, event.detail1))

def press_space():
    subprocess.run(["xdotool", "key", "space"], check=True)
    return False

def stop():
    pyatspi.Registry.stop()
    return False

subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Preferences$",
                "windowactivate", "--sync"], check=True, timeout=30)
check(options.queryComponent().grabFocus(), "the list takes the focus")
pyatspi.Registry.registerEventListener(on_checked, "object:state-changed:checked")
GLib.timeout_add(500, press_space)
GLib.timeout_add(4000, stop)
pyatspi.Registry.start()
check(ticked(items[0]) and not ticked(items[1]), "Space ticks the first item alone")
check((items[0].name, 1) in heard, f"and the tick is heard: {heard!r}")
# The screen reader's own way: the item's action unticks it again.
action = items[0].queryAction()
check(action.getName(0) == "Toggle", f"the item's action toggles: {action.getName(0)!r}")
action.doAction(0)
check(not ticked(items[0]), "the action unticks it")
PY
open_by "push button" "More..." "More Preferences" more "Preferences"
audit "More Preferences" "combo box@Calculation method:" "check box=Begin the Hijri day at sunset"
/usr/bin/python3 "$act" "$program_pid" "page tab" "Language" "More Preferences" ||
    fail "no Language page"
audit "More Preferences" "combo box@Language" "combo box@Digits"
close_with "$more" "More Preferences"
close_with "$prefs" "Preferences"

open_by "menu item" "Month Starts" "Month Starts" starts
audit "Month Starts" "combo box@Hijri month:" "spin button=Hijri year"
close_with "$starts" "Month Starts"

open_by "menu item" "About Moonleaf" "Moonleaf Islamic Calendar  - Version 1.4" about
audit "Moonleaf Islamic Calendar  - Version 1.4"
close_with "$about" "Moonleaf Islamic Calendar  - Version 1.4"

open_by "menu item" "Orvanta Direct (News)" "Orvanta Direct" news
# The refused connection reported in the tree, read as it stands then.
sleep 1.5
audit "Orvanta Direct" "tree=News"
close_with "$news" "Orvanta Direct" alt+F4

open_by "menu item" "View Hijri Date" "Select Hijri date" hijri
audit "Select Hijri date" "combo box@Hijri month" "spin button=Hijri year"
# The message box: a page near the calendar's first one, then "<< Prev"
# until it refuses.
refuse_before_1800 "Select Hijri date" "OK" "Veruz Ididadoz" "<< Prev" " Error!"
audit "Error!" "push button=OK"
close_with "$message" " Error!" Return

echo "-- Close in the File menu ends the program"
/usr/bin/python3 "$act" "$program_pid" "menu item" "Close Moonleaf" || fail "no Close item"
ended_cleanly "$program_pid" 20 "Close"
echo "PASS"
