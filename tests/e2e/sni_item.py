#!/usr/bin/env python3
"""Reads and drives a StatusNotifierItem the way a tray host does, over the
session bus:
  sni_item.py wait SECONDS        an item registered with the watcher
  sni_item.py show                its properties and menu, one per line
  sni_item.py activate            a plain click on the icon
  sni_item.py click LABEL         picks the menu item with that caption
Only the first registered item counts: each test runs on a bus of its own.
"""
import sys
import time

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPS = "org.freedesktop.DBus.Properties"

bus = dbus.SessionBus()


def items():
    try:
        watcher = bus.get_object(WATCHER, "/StatusNotifierWatcher")
        return list(watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPS))
    except dbus.DBusException:
        return []


def item():
    found = items()
    if not found:
        sys.exit("no StatusNotifierItem is registered")
    # Registered as "service/path" or as the bare service name.
    service, _, path = str(found[0]).partition("/")
    return bus.get_object(service, "/" + path if path else "/StatusNotifierItem")


def prop(obj, name):
    return obj.Get(ITEM, name, dbus_interface=PROPS)


def menu_entries(obj):
    menu = bus.get_object(obj.bus_name, str(prop(obj, "Menu")))
    _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
    entries = []
    for child in layout[2]:
        child_id, props = child[0], child[1]
        if props.get("visible", True) is False:
            continue
        if props.get("type", "standard") == "separator":
            entries.append((child_id, "-"))
        else:
            entries.append((child_id, str(props.get("label", ""))))
    return menu, entries


def main():
    command = sys.argv[1]
    if command == "wait":
        deadline = time.time() + float(sys.argv[2])
        while not items():
            if time.time() > deadline:
                sys.exit("no StatusNotifierItem registered in time")
            time.sleep(0.2)
        return
    obj = item()
    if command == "show":
        tip = prop(obj, "ToolTip")
        pixmaps = prop(obj, "IconPixmap")
        print("title=" + str(prop(obj, "Title")))
        print("icon-name=" + str(prop(obj, "IconName")))
        print("icon-pixmaps=" + ",".join("%dx%d" % (p[0], p[1]) for p in pixmaps))
        # The tip's text is the tool tip's title; its line breaks kept as \n.
        print("tooltip=" + str(tip[2]).replace("\n", "\\n"))
        print("menu=" + "|".join(label for _, label in menu_entries(obj)[1]))
    elif command == "activate":
        obj.Activate(0, 0, dbus_interface=ITEM)
    elif command == "click":
        menu, entries = menu_entries(obj)
        ids = [child_id for child_id, label in entries if label == sys.argv[2]]
        if not ids:
            sys.exit("no menu item " + sys.argv[2])
        menu.Event(ids[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                   dbus_interface=MENU)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
