#pragma once

#include <QIcon>
#include <QString>

// Whether an icon of this name lies in hicolor, the theme every icon theme
// falls back to and where a package installs an application's icon, in any
// of the toolkit's icon theme folders. Asks the file system only: the
// toolkit's theme look-up reads the index of every installed theme first,
// which with a full desktop theme costs more than a window's first paint and
// keeps megabytes of folder lists.
bool InstalledInHicolor(const QString& Name);

// Pictures, telling Name as its theme name where hicolor holds it (a tray
// host that shows items by name looks it up in its own theme), else Pictures
// as they are. Drawn from Pictures either way.
QIcon IconNamedInTheme(const QIcon& Pictures, const QString& Name);
