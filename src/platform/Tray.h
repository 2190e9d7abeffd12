#pragma once

#include <functional>

// Whether the desktop has a notification area. Tests may answer for it: the
// offscreen platform has none, a desktop under test may.
bool SystemTrayAvailable();
void SetSystemTrayAvailableSource(std::function<bool()> Source);

// Whether the tray icon may be made now. On Wayland only once a tray host
// is there: the toolkit decides at the icon's making whether the desktop has
// a tray, for good, and a panel that starts later would never show it.
bool TrayIconCanBeMade();

// Whether this process publishes its tray icon as a StatusNotifierItem on
// the session bus (KDE, GNOME with AppIndicator, XFCE, waybar) rather than
// docking it into an XEmbed tray. Such hosts turn a plain click into
// "Activate" and draw the tray menu themselves.
bool TrayIconOnSessionBus();

// Whether a message given to the tray icon reaches the screen: beside an
// XEmbed tray the toolkit draws its own balloon; a StatusNotifierItem's
// messages go to the desktop's notification server, which may be missing.
bool TrayMessagesShown();
