#pragma once

#include <QFont>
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

// The letters of the language in force that join into words (its Arabic-script
// alphabet); empty for a language of another script. A word must come from
// one font: where a family lacks one of its letters (DejaVu Sans has no Urdu
// ہ or ے) the toolkit takes that letter alone from another font, and the
// word falls apart at it.
void SetJoinedLetters(const QString& Letters);

// The families a font drawn in Drawn (a family DrawnFamily gave) asks for:
// Drawn alone, unless it lacks one of the joined letters; then the
// Arabic-script family too, placed so that the toolkit, which draws each
// script in the first family that claims it, takes the whole script from
// it: after Drawn where Drawn claims no Arabic at all, before it where Drawn
// claims Arabic but lacks letters.
QStringList FamiliesDrawnFor(const QString& Drawn);

// The families a font that asked for Families (as FamiliesDrawnFor gave
// them under the letters set before) asks for under the letters now set.
QStringList FamiliesDrawnAgain(const QStringList& Families);

// A font of Family as the windows draw it: FamiliesDrawnFor(DrawnFamily(Family)).
QFont DrawnFont(const QString& Family);
