#include "widgets/TAppReqFonts.h"

#include "platform/Fonts.h"
#include "widgets/Utilities.h"

bool FontInstalled(const QString& FontName) {
    return IndexOfText(InstalledFontFamilies(), FontName) >= 0;
}

void TAppReqFonts::Check() {
    // A handler may run a modal loop that adds names; walk a copy.
    const QStringList names = FNames;
    for (const QString& name : names) {
        if (!FontInstalled(name) && OnFontMissing)
            OnFontMissing(this, name);
    }
}
