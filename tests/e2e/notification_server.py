#!/usr/bin/env python3
"""A notification server for the desktop tests, on the test's own session bus.
  notification_server.py LOG READY
serves org.freedesktop.Notifications with actions, appends every notice to
LOG as one JSON line ({"id", "app", "summary", "body", "actions", "timeout"}),
every CloseNotification as {"closed": ID}, and writes READY once it owns the name. The test answers a notice as a user
would click one of its actions:
  gdbus call --session -d org.freedesktop.Notifications \\
      -o /org/freedesktop/Notifications -m io.github.moonleaf.TestNotifications.Invoke ID KEY
which sends ActionInvoked(ID, KEY), then NotificationClosed(ID, 2); and lets
a notice go by itself, as a server with a "do not disturb" does:
  ... -m io.github.moonleaf.TestNotifications.Expire ID
which sends NotificationClosed(ID, 1).
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
CONTROL = "io.github.moonleaf.TestNotifications"
EXPIRED = 1
DISMISSED = 2
BY_CALL = 3


class Server(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.last_id = 0

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("moonleaf-test", "moonleaf", "1", "1.2")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.last_id += 1
        pairs = [[str(actions[i]), str(actions[i + 1])] for i in range(0, len(actions) - 1, 2)]
        with open(self.log, "a", encoding="utf-8") as log:
            log.write(json.dumps({"id": self.last_id, "app": str(app), "summary": str(summary),
                                  "body": str(body), "actions": pairs, "timeout": int(timeout)},
                                 ensure_ascii=False) + "\n")
        return self.last_id

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, notice):
        with open(self.log, "a", encoding="utf-8") as log:
            log.write(json.dumps({"closed": int(notice)}) + "\n")
        self.NotificationClosed(notice, BY_CALL)

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, notice, key):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, notice, reason):
        pass

    @dbus.service.method(CONTROL, in_signature="us", out_signature="")
    def Invoke(self, notice, key):
        self.ActionInvoked(notice, key)
        self.NotificationClosed(notice, DISMISSED)

    @dbus.service.method(CONTROL, in_signature="u", out_signature="")
    def Expire(self, notice):
        self.NotificationClosed(notice, EXPIRED)


def main():
    log, ready = sys.argv[1], sys.argv[2]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    server = Server(bus, log)
    with open(ready, "w", encoding="utf-8") as done:
        done.write("ready\n")
    GLib.MainLoop().run()
    del name, server


if __name__ == "__main__":
    main()
