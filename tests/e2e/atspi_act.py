#!/usr/bin/python3
"""Does a control's first action over AT-SPI, as a screen reader's user would.

  atspi_act.py PID ROLE NAME [WINDOW]

ROLE is a pyatspi role name without its prefix ("push button", "menu item");
NAME the control's accessible name (blanks at its ends do not count);
WINDOW, when given, the title of the window that holds it (hidden dialogs
keep their "OK" buttons too). A
control that opens a modal window answers only once the window closes: run
this in the background and close the window.
"""
import sys
import time

import pyatspi

pid, role, name = int(sys.argv[1]), sys.argv[2], sys.argv[3].strip()
window = sys.argv[4] if len(sys.argv) > 4 else None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


deadline = time.time() + 20
while time.time() < deadline:
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        roots = [app]
        if window is not None:
            roots = [n for n in walk(app) if n.name == window and
                     n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)]
        for node in (n for root in roots for n in walk(root)):
            if node.getRoleName() == role and (node.name or "").strip() == name:
                node.queryAction().doAction(0)
                sys.exit(0)
    time.sleep(0.5)
sys.exit(f"no {role} named {name!r}")
