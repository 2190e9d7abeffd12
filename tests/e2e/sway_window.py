#!/usr/bin/env python3
"""Prints "X,Y WxH" of the shown sway window with the given title (the form
grim -g takes), read from "swaymsg -t get_tree" on standard input; prints
nothing when there is none."""
import json
import sys


def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)


title = sys.argv[1]
for node in walk(json.load(sys.stdin)):
    if node.get("name") == title and node.get("visible", True) and node.get("pid"):
        r = node["rect"]
        print("%d,%d %dx%d" % (r["x"], r["y"], r["width"], r["height"]))
        break
