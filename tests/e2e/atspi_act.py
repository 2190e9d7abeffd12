#!/usr/bin/python3
"""Does a control's first action over AT-SPI, as a screen reader's user would.

  atspi_act.py PID ROLE NAME [WINDOW]

ROLE is a pyatspi role name without its prefix ("push button", "menu item");
NAME the control's accessible name (blanks at its ends do not count);
WINDOW, when given, the title of the window that holds it (hidden dialogs
keep their "OK" buttons too). A control that opens a modal window answers
only once the window closes: run this in the background and close the window.
"""
import sys
import time

import pyatspi

from atspi_tree import WINDOW_ROLES, program_app, walk

pid, role, name = int(sys.argv[1]), sys.argv[2], sys.argv[3].strip()
title = sys.argv[4] if len(sys.argv) > 4 else None

app = program_app(pid, 20)
deadline = time.time() + 20
while time.time() < deadline:
    roots = [app]
    if title is not None:
        roots = [n for n in walk(app) if n.name == title and n.getRole() in WINDOW_ROLES]
    for node in (n for root in roots for n in walk(root)):
        if node.getRoleName() == role and (node.name or "").strip() == name:
            node.queryAction().doAction(0)
            sys.exit(0)
    time.sleep(0.5)
sys.exit(f"no {role} named {name!r}")
