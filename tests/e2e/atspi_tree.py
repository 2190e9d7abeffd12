"""The program's accessible tree as a screen reader reads it over AT-SPI:
the helpers every desktop test that reads it shares."""
import re
import sys
import time

import pyatspi

# The message box is an alert.
WINDOW_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT)


def walk(node, depth=0):
    """Node and everything below it (a cycle or a deep tree stops at 40)."""
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find(root, test):
    return [node for node in walk(root) if test(node)]


def program_app(pid, seconds=30):
    """The program's application node, once it is on the bus."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit("the program did not appear on the accessibility bus")


def window(app, title):
    """The program's window of that title."""
    found = find(app, lambda n: n.getRole() in WINDOW_ROLES and n.name == title)
    if not found:
        sys.exit(f"no window {title!r}")
    return found[0]


def check(condition, message):
    if not condition:
        sys.exit(message)
    print("ok:", message)


# Containers a screen reader passes through: no name needed while they take
# no focus (a menu is announced by the item that opens it). Blank table cells,
# empty labels and separators say nothing by design.
SILENT_ROLES = (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SEPARATOR,
                pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_LABEL,
                pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_STATUS_BAR)
# Closed menus and a closed list's choices are there to be opened.
CLOSED_ROLES = (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_COMBO_BOX)
# A widget's object name read out: "btnR2", "Label3", "pnlTop", "K9VButton1".
OBJECT_NAME = re.compile(r"[a-z]+[A-Z0-9]\w*|[A-Z]\w*\d")


def audit(window):
    """What a screen reader's user would stumble on in window: a showing node
    without a role or a name, a name that is an object name or has blanks or
    line breaks at its ends or inside, a hidden node in the tree."""
    problems = []

    def visit(node, depth, closed):
        if node is None or depth > 40:
            return
        role, name = node.getRole(), node.name or ""
        state = node.getState()
        where = f"{node.getRoleName()} {name!r}"
        # A tree's column header names its column even where the header is
        # not drawn; it is read, never reached.
        if not state.contains(pyatspi.STATE_SHOWING) and not closed and \
                role not in CLOSED_ROLES and role != pyatspi.ROLE_TABLE_COLUMN_HEADER:
            problems.append(f"hidden {where} is exposed")
        if role in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN) or not node.getRoleName():
            problems.append(f"{where} has no role")
        if not name and role not in SILENT_ROLES and not closed:
            problems.append(f"{where} has no name")
        if not name and role in SILENT_ROLES and state.contains(pyatspi.STATE_FOCUSABLE) \
                and role != pyatspi.ROLE_TABLE_CELL:
            problems.append(f"{where} takes the focus but has no name")
        if name != name.strip() or "\r" in name or "\n" in name:
            problems.append(f"{where} has blanks or line breaks in its name")
        if OBJECT_NAME.fullmatch(name):
            problems.append(f"{where} is named by its object name")
        closed = closed or role in CLOSED_ROLES and (role == pyatspi.ROLE_COMBO_BOX or
                                                   not state.contains(pyatspi.STATE_SHOWING))
        for i in range(node.childCount):
            visit(node.getChildAtIndex(i), depth + 1, closed)

    visit(window, 0, False)
    return problems
