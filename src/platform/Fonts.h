#pragma once

#include <QStringList>
#include <functional>

// The font families installed on the system, as the font database names them.
// Needs the GUI application object.
QStringList InstalledFontFamilies();

// Tests replace the list; an empty function restores the font database.
void SetFontFamiliesSource(std::function<QStringList()> Source);
