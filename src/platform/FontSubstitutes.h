#pragma once

#include <QStringList>

// The windows ask for the families of DesignFonts.h by name; where those
// are not installed, these give the look of the free families instead.
// Needs the application object.
void RegisterFontSubstitutes();

// The free families that stand in for a family of DesignFonts.h, best
// first, whether or not the family itself is installed; none for others.
QStringList StandInFamilies(const QString& Family);
