#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// True when the installed font families hold FontName (compared trimmed and
// without regard to the case of a to z). A family the font database lists as
// "Family [Foundry]" counts under its bare name.
bool FontInstalled(const QString& FontName);
// True when text asked for in FontName is drawn in it or in a stand-in that
// the program registered for it (QFont::insertSubstitutions).
bool FontDrawable(const QString& FontName);

// Checks that the fonts the program's windows ask for by name are installed.
class TAppReqFonts {
public:
    using TFontMissingEvent = std::function<void(TAppReqFonts* Sender, const QString& FontName)>;

    // Appends a name; duplicates stay and are checked twice.
    void Add(const QString& FontName) { FNames.append(FontName); }
    // Raises OnFontMissing once for every listed name that text would not
    // really be drawn in (neither it nor its registered stand-in installed),
    // in list order; without a handler it does nothing visible.
    void Check();

    TFontMissingEvent OnFontMissing;

private:
    QStringList FNames;
};
