#!/usr/bin/env bash
# The real program driven by the keyboard alone, as a user without a mouse
# drives it, read over AT-SPI on a real X desktop.
#   test_keyboard.sh PROGRAM
# Tab runs through the main window and Preferences in the order the eye
# reads them (the focused control's place on the screen, read after each
# Tab), the window a key opens shows its focus at once, and every command
# of the main window opens by Alt+letter, arrows, Enter, Space and Escape.
set -euo pipefail

source "$(dirname "$0")/desktop.sh"
start_a11y_desktop "$0" "$@"
program=$1
# Refused at once: the news window reports it and nothing waits.
export MOONLEAF_NEWS_SERVER=127.0.0.1:1
# June: "Go" with the row as every showing leaves it shows another month.
export MOONLEAF_TODAY=2026-06-15

fresh_config
printf '%s\n' "[General]" "Maximise=0" "NewsOnStart=0" >"$XDG_CONFIG_HOME/Moonleaf.ini"
start_program keys.log "$program"
wait_for 60 has_visible_window "Veruz Ididadoz" ||
    fail "the main window did not show; program log: $(cat "$e2e_work/keys.log")"

/usr/bin/python3 - "$program_pid" <<'PY' || fail "keyboard use failed; program log: $(cat "$e2e_work/keys.log")"
import subprocess
import sys
import time

import pyatspi

from atspi_tree import WINDOW_ROLES, check, program_app, walk

pid = int(sys.argv[1])
app = program_app(pid)
ButtonColumn = 89  # the dark column of buttons down a dialog's right edge


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True, timeout=30)
    time.sleep(0.4)


def active_title():
    done = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                          capture_output=True, text=True, timeout=30)
    return done.stdout.strip()


def await_active(title, what):
    deadline = time.time() + 15
    while time.time() < deadline:
        if active_title() == title:
            time.sleep(0.5)
            return
        time.sleep(0.2)
    sys.exit(f"{what} did not bring up {title!r} (active: {active_title()!r})")


def window_node(title):
    for node in walk(app):
        if node.getRole() in WINDOW_ROLES and node.name == title:
            return node
    sys.exit(f"no window {title!r} over AT-SPI")


def focused(window):
    """The focused control of the window: its role, name and screen box. A
    list's or table's item stands for its view, and says it is focused even
    after the view lost the focus: a control that is no item wins."""
    items = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM)
    deadline = time.time() + 5
    while time.time() < deadline:
        found = []
        for node in walk(window):
            try:
                states = node.getState()
            except Exception:
                continue
            if states.contains(pyatspi.STATE_FOCUSED) and node.getRole() not in WINDOW_ROLES:
                found.append(node)
        found.sort(key=lambda n: n.getRole() in items)
        if found:
            node = found[0]
            if node.getRole() in items:
                node = node.parent
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return (node.getRoleName(), node.name or "", box.x, box.y, box.width, box.height)
        time.sleep(0.2)
    sys.exit("no control has the focus")


def reading_key(stop, split):
    """Where the eye meets a control: its column (the button column last),
    then its line, then its place along the line."""
    _, _, x, y, w, h = stop
    return (1 if split is not None and x >= split else 0, y + h // 2, x)


def check_tab_order(title, split):
    window = window_node(title)
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    split = None if split is None else box.x + box.width - split
    first = focused(window)
    stops = [first]
    for _ in range(40):
        key("Tab")
        stop = focused(window)
        if stop == first:
            break
        stops.append(stop)
    else:
        sys.exit(f"{title}: Tab never came back to {first}")
    check(len(stops) == len(set(stops)), f"{title}: every Tab stop once a round: {stops}")
    # The round read from the stop the eye meets first: the keyboard may
    # start elsewhere (the main window's month list, not the link before it).
    keys = [reading_key(s, split) for s in stops]
    top = keys.index(min(keys))
    stops, keys = stops[top:] + stops[:top], keys[top:] + keys[:top]
    for before, after, a, b in zip(stops, stops[1:], keys, keys[1:]):
        same_line = a[0] == b[0] and abs(a[1] - b[1]) <= max(before[5], after[5]) // 2
        ahead = b[2] > a[2] if same_line else (b[0], b[1]) > (a[0], a[1])
        check(ahead, f"{title}: {after[:2]} comes after {before[:2]} on the screen")
    return first, stops


main = "Veruz Ididadoz"
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{main}$",
                "windowactivate", "--sync"], check=True, timeout=30)
await_active(main, "the start")

# The main window, from its first stop round again.
first, stops = check_tab_order(main, None)
names = [s[1] for s in stops]
check(names.index("Go") < names.index("Today") < names.index("Options"),
      f"the input row left to right: {names}")
check(stops[0][0] == "link", f"the publisher's link is a stop, the first on the screen: {stops}")
check(first[0] == "combo box",
      f"the keyboard starts at the month list, not the link or the calendar: {first[:2]}")

# Preferences from the Options button's mnemonic; its focus shows at once.
key("alt+p")
await_active("Preferences", "Alt+P")
_, stops = check_tab_order("Preferences", ButtonColumn)
check([s[0] for s in stops][:3] == ["list", "radio button", "combo box"],
      f"Preferences: the list, the scheme, the correction, then the buttons: {stops}")
radios = [n for n in walk(window_node("Preferences"))
          if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]
chosen = [n for n in radios if n.getState().contains(pyatspi.STATE_CHECKED)]
check(len(chosen) == 1, "one scheme chosen")
key("Tab")  # the list to the scheme
now = focused(window_node("Preferences"))
check(now[0] == "radio button" and chosen[0].getState().contains(pyatspi.STATE_FOCUSED),
      "Tab lands on the chosen scheme")
key("space")
check(chosen[0].getState().contains(pyatspi.STATE_CHECKED), "Space there keeps the scheme")
key("alt+m")
await_active("More Preferences", "Alt+M")
key("Escape")
await_active("Preferences", "Escape in More Preferences")
key("alt+c")
await_active(main, "Alt+C in Preferences")

# Every command of the menu bar, each window closed by the keyboard too.
key("alt+o", "Return")
await_active("Preferences", "Options, Preferences")
key("Escape")
await_active(main, "Escape in Preferences")
key("alt+o", "Down", "Return")
await_active("Month Starts", "Options, Month Starts")
key("alt+c")
await_active(main, "Alt+C in Month Starts")
key("alt+t", "Return")
await_active("Select Hijri date", "Tools, View Hijri Date")
key("alt+c")
await_active(main, "Alt+C in the Hijri month dialog")
key("alt+h", "Return")
await_active("Moonleaf Islamic Calendar  - Version 1.4", "Help, About")
key("alt+o")
await_active(main, "Alt+O in About")
key("alt+h", "Up", "Return")
await_active("Orvanta Direct", "Help, Orvanta Direct (News)")
key("alt+u")  # Update, refused at once by the closed port
key("alt+F4")
await_active(main, "closing the news window")

# The input row: Go and Today by their mnemonics.
window = window_node(main)
def heading():
    return [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL]
today = heading()
key("alt+g")  # January of this year: every showing resets the row
check(heading() != today, "Alt+G shows the month chosen")
key("alt+d")
check(heading() == today, "Alt+D comes back to today's month")

# File, Close Moonleaf: with no start at login the program ends.
key("alt+f", "Return")
PY
ended_cleanly "$program_pid" 20 "File, Close Moonleaf"
echo "PASS"
