"""The program's accessible tree as a screen reader reads it over AT-SPI:
the helpers every desktop test that reads it shares."""
import sys
import time

import pyatspi

WINDOW_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)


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
