#!/usr/bin/python3
"""Reads a window of the program as a screen reader does and reports what
its user would stumble on (see atspi_tree.audit).

  atspi_audit.py PID TITLE [MUST_NAME...]

MUST_NAME: names that must be found in the window, with their roles
("radio button=Gold"); or with "@", what a control is for, told by a label
that labels it or by its description ("combo box@Month": a combo box's name
is its current choice).
"""
import sys
import time

import pyatspi

from atspi_tree import audit, program_app, walk, window

pid, title = int(sys.argv[1]), sys.argv[2]
wanted = [arg.split("=", 1) for arg in sys.argv[3:] if "=" in arg]
labelled = [arg.split("@", 1) for arg in sys.argv[3:] if "=" not in arg]


def labels(node):
    """What node is for: its labels' names and its description."""
    found = [rel.getTarget(i).name for rel in node.getRelationSet()
             if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
             for i in range(rel.getNTargets())]
    return found + [node.description]


app = program_app(pid)
# The tree fills in as the window shows: the last reading counts.
deadline = time.time() + 10
while True:
    root = window(app, title)
    problems = audit(root)
    found = {(n.getRoleName(), n.name) for n in walk(root)}
    problems += [f"no {role} named {name!r}" for role, name in wanted
                 if (role, name) not in found]
    problems += [f"no {role} for {label!r}" for role, label in labelled
                 if not any(n.getRoleName() == role and label in labels(n) for n in walk(root))]
    if not problems or time.time() > deadline:
        break
    time.sleep(0.5)
for problem in problems:
    print(f"{title!r}: {problem}")
if problems:
    sys.exit(1)
print(f"ok: every control of {title!r} is named")
