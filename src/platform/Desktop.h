#pragma once

#include <QString>
#include <functional>

// Opens an address with the desktop's handler (browser, file manager).
// Takes "http://", "ftp://", "file:///" addresses and network paths written
// with two leading backslashes. Returns whether the desktop took it.
bool OpenUrl(const QString& Address);

// Tests replace the opener; it receives the address exactly as given to
// OpenUrl. An empty function restores the desktop.
void SetUrlOpener(std::function<bool(const QString&)> Opener);

// The URL the desktop is handed for an address: a network path
// "\\host\share\file" becomes "smb://host/share/file".
QString DesktopUrlText(const QString& Address);
