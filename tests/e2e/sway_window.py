#!/usr/bin/env python3
"""Reads "swaymsg -t get_tree" on standard input.

    sway_window.py TITLE     prints "X,Y WxH" of the shown window with that
                             title (the form grim -g takes), or nothing;
    sway_window.py --focused prints the title of the focused window;
    sway_window.py --stacking prints the titles of the floating windows,
                             the bottom one first (sway draws them in the
                             order of its floating_nodes);
    sway_window.py --focus-events reads the window events of "swaymsg -r -m
                             -t subscribe" instead and prints the title of
                             each window that took the focus, in order."""
import json
import sys


def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)


title = sys.argv[1]
if title == "--focus-events":
    for line in sys.stdin:
        try:
            event = json.loads(line)
        except ValueError:
            continue
        if event.get("change") == "focus":
            print(event.get("container", {}).get("name") or "")
    sys.exit(0)
tree = json.load(sys.stdin)
if title == "--stacking":
    for node in walk(tree):
        if node.get("type") == "workspace":
            for window in node.get("floating_nodes", []):
                print(window.get("name") or "")
    sys.exit(0)
for node in walk(tree):
    if title == "--focused":
        if node.get("focused") and node.get("pid"):
            print(node.get("name") or "")
            break
    elif node.get("name") == title and node.get("visible", True) and node.get("pid"):
        r = node["rect"]
        print("%d,%d %dx%d" % (r["x"], r["y"], r["width"], r["height"]))
        break
