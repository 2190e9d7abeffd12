#pragma once

#include <QStringList>

// The windows ask for the families of DesignFonts.h by name; where those
// are not installed, these give the look of the free families instead.
// Needs the application object.
void RegisterFontSubstitutes();

// The family a request for Family is drawn in: Family itself where it is
// installed (or nothing stands in for it), otherwise its first installed
// stand-in. Asking for that family directly gives the same font without the
// toolkit's search through a missing family, which sorts fontconfig's
// fallbacks for the missing name and then for the stand-in, at every engine
// made. Family as asked until RegisterFontSubstitutes has run.
QString DrawnFamily(const QString& Family);

// The free families that stand in for a family of DesignFonts.h, best
// first, whether or not the family itself is installed; none for others.
QStringList StandInFamilies(const QString& Family);
