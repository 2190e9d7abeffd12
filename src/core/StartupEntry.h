#pragma once

#include <QString>

// The per-user start-at-login entry in place of the registry's Run value: an
// XDG autostart desktop entry, $XDG_CONFIG_HOME/autostart/<Name>.desktop,
// which the usual desktops (GNOME, KDE, Xfce, LXQt, ...) run at login.

// The autostart folder: ConfigHomeFolder() + "/autostart".
QString AutostartFolder();
// The entry's file path for Name; empty when Name is not a plain file name.
QString StartupEntryPath(const QString& Name);

// Command as the value of an Exec= key: quoted when it holds a blank or another
// reserved character, with the escapes of the desktop entry format, so that a
// program folder like "/home/ann/My Apps" still starts the program.
QString DesktopExecValue(const QString& Command);

// Creates or replaces the entry for Name running Command, keeping an old
// entry's marks of a login start turned off in the desktop (Hidden=true,
// X-GNOME-Autostart-enabled=false). False when the folder or the file cannot
// be written; an old entry then stays as it was.
bool WriteStartupEntry(const QString& Name, const QString& Command);

// Deletes the entry for Name; a missing entry is no error. False only when an
// entry is there and cannot be removed.
bool RemoveStartupEntry(const QString& Name);
