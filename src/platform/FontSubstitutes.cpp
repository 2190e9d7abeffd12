#include "platform/FontSubstitutes.h"

#include "platform/DesignFonts.h"

#include <QFont>
#include <QStringList>

void RegisterFontSubstitutes() {
    QFont::insertSubstitutions(VerdanaFamily,
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(MSSansSerifFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        TimesNewRomanFamily, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(ArabicScriptFamily,
                               {QStringLiteral("Noto Naskh Arabic"),
                                QStringLiteral("Noto Sans Arabic"),
                                QStringLiteral("Scheherazade New"), QStringLiteral("KacstOne")});
}
