#!/usr/bin/python3
"""Reads a window of the program as a screen reader does and reports what
its user would stumble on (see atspi_tree.audit).

  atspi_audit.py PID TITLE [MUST_NAME...]

MUST_NAME: names that must be found in the window, with their roles
("radio button=Gold").
"""
import sys
import time

from atspi_tree import audit, program_app, walk, window

pid, title = int(sys.argv[1]), sys.argv[2]
wanted = [arg.split("=", 1) for arg in sys.argv[3:]]
app = program_app(pid)
# The tree fills in as the window shows: the last reading counts.
deadline = time.time() + 10
while True:
    root = window(app, title)
    problems = audit(root)
    found = {(n.getRoleName(), n.name) for n in walk(root)}
    problems += [f"no {role} named {name!r}" for role, name in wanted
                 if (role, name) not in found]
    if not problems or time.time() > deadline:
        break
    time.sleep(0.5)
for problem in problems:
    print(f"{title!r}: {problem}")
if problems:
    sys.exit(1)
print(f"ok: every control of {title!r} is named")
