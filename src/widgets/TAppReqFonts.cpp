#include "widgets/TAppReqFonts.h"

#include "platform/Fonts.h"
#include "widgets/Utilities.h"

bool FontInstalled(const QString& FontName) {
    return IndexOfText(InstalledFontFamilies(), FontName) >= 0;
}

void TAppReqFonts::Check() {
    if (!OnFontMissing)
        return;
    // The font list is built once for all names: it is a walk of the whole
    // font database, and this runs while the program starts. A handler may
    // run a modal loop that adds names; walk a copy.
    const QStringList families = InstalledFontFamilies();
    const QStringList names = FNames;
    for (const QString& name : names) {
        if (IndexOfText(families, name) < 0)
            OnFontMissing(this, name);
    }
}
