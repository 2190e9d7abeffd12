#include "widgets/TAppReqFonts.h"

#include "core/Text.h"
#include "platform/FontSubstitutes.h"
#include "platform/Fonts.h"

#include <QFont>

namespace {

// The font database names a family that more than one foundry supplies as
// "Family [Foundry]"; the windows ask for the bare family name.
QString BareFamily(const QString& Family) {
    auto const bracket = Family.indexOf(QLatin1Char('['));
    return bracket > 0 ? Family.left(bracket) : Family;
}

QStringList BareFamilies(const QStringList& Families) {
    QStringList bare;
    bare.reserve(Families.size());
    for (auto const& family : Families)
        bare.append(BareFamily(family));
    return bare;
}

bool Listed(const QStringList& BareFamilies, const QString& FontName) {
    return IndexOfText(BareFamilies, BareFamily(FontName)) >= 0;
}

// Text asked for in FontName is drawn in it or in one of its stand-ins; only
// when neither is installed does it fall back to something else. The
// stand-ins are registered with the toolkit only where the family is
// missing, so the check reads them from their own table.
bool Drawable(const QStringList& BareFamilies, const QString& FontName) {
    if (Listed(BareFamilies, FontName))
        return true;
    for (auto const& standIn : StandInFamilies(FontName.trimmed()))
        if (Listed(BareFamilies, standIn))
            return true;
    return false;
}

} // namespace

bool FontInstalled(const QString& FontName) {
    return Listed(BareFamilies(InstalledFontFamilies()), FontName);
}

bool FontDrawable(const QString& FontName) {
    return Drawable(BareFamilies(InstalledFontFamilies()), FontName);
}

void TAppReqFonts::Check() {
    if (!OnFontMissing)
        return;
    // The font list is built once for all names: it is a walk of the whole
    // font database, and this runs while the program starts. A handler may
    // run a modal loop that adds names; walk a copy.
    const QStringList families = BareFamilies(InstalledFontFamilies());
    const QStringList names = FNames;
    for (const QString& name : names) {
        if (!Drawable(families, name))
            OnFontMissing(this, name);
    }
}
