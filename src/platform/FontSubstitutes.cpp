#include "platform/FontSubstitutes.h"

#include "platform/DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <utility>

namespace {

struct TStandIns {
    QLatin1StringView Family;
    std::array<QLatin1StringView, 4> StandIns; // best first; empty ends the list
};

constexpr std::array<TStandIns, 4> StandInTable{{
    {VerdanaFamily, {QLatin1StringView("DejaVu Sans"), QLatin1StringView("Liberation Sans")}},
    {MSSansSerifFamily, {QLatin1StringView("Liberation Sans"), QLatin1StringView("DejaVu Sans")}},
    {TimesNewRomanFamily,
     {QLatin1StringView("Liberation Serif"), QLatin1StringView("DejaVu Serif")}},
    {ArabicScriptFamily,
     {QLatin1StringView("Noto Naskh Arabic"), QLatin1StringView("Noto Sans Arabic"),
      QLatin1StringView("Scheherazade New"), QLatin1StringView("KacstOne")}},
}};

QStringList StandInsOf(const TStandIns& Entry) {
    QStringList standIns;
    for (auto const standIn : Entry.StandIns)
        if (!standIn.isEmpty())
            standIns.append(standIn);
    return standIns;
}

// Design family -> the stand-in drawn for it, for the missing families only.
QHash<QString, QString>& DrawnStandIns() {
    static QHash<QString, QString> drawn;
    return drawn;
}

} // namespace

void RegisterFontSubstitutes() {
    // Only a missing family gets its stand-ins. A family with substitutes
    // registered carries them into every request as fallback families, and
    // the toolkit then sorts fontconfig's whole fallback list for it as soon
    // as its font engine is made (a few million instructions each, at
    // start-up) instead of when a glyph is first missing. An installed
    // family draws in itself and falls back as any other family does.
    const QStringList installed = QFontDatabase::families();
    auto& drawn = DrawnStandIns();
    drawn.clear();
    for (auto const& entry : StandInTable) {
        if (installed.contains(entry.Family, Qt::CaseInsensitive))
            continue;
        const QStringList standIns = StandInsOf(entry);
        QFont::insertSubstitutions(entry.Family, standIns);
        for (auto const& standIn : standIns) {
            if (installed.contains(standIn, Qt::CaseInsensitive)) {
                drawn.insert(QString(entry.Family).toCaseFolded(), standIn);
                break;
            }
        }
    }
}

QString DrawnFamily(const QString& Family) {
    return DrawnStandIns().value(Family.toCaseFolded(), Family);
}

namespace {

QString& JoinedLetters() {
    static QString letters;
    return letters;
}

// Whether a font of Family draws every joined letter from one font: the
// family's own where it claims Arabic, else the one the toolkit draws the
// script in for it (DejaVu Sans, for most families without Arabic). Asked
// only while a language of the Arabic script is in force, once per family.
bool DrawsEveryLetter(const QString& Family) {
    static QHash<QString, bool> known;
    auto const key = Family + u'\n' + JoinedLetters();
    if (auto const found = known.constFind(key); found != known.constEnd())
        return *found;
    auto const raw = QRawFont::fromFont(QFont(Family), QFontDatabase::Arabic);
    auto const draws =
        raw.isValid() && std::all_of(JoinedLetters().begin(), JoinedLetters().end(),
                                     [&raw](QChar C) { return raw.supportsCharacter(C); });
    known.insert(key, draws);
    return draws;
}

} // namespace

void SetJoinedLetters(const QString& Letters) {
    JoinedLetters() = Letters;
}

QStringList FamiliesDrawnFor(const QString& Drawn) {
    if (JoinedLetters().isEmpty() || DrawsEveryLetter(Drawn))
        return {Drawn};
    auto const script = DrawnFamily(ArabicScriptFamily);
    if (script.compare(Drawn, Qt::CaseInsensitive) == 0 || !DrawsEveryLetter(script))
        return {Drawn}; // nothing draws them all
    if (QFontDatabase::writingSystems(Drawn).contains(QFontDatabase::Arabic))
        return {script, Drawn};
    return {Drawn, script};
}

QStringList FamiliesDrawnAgain(const QStringList& Families) {
    if (Families.isEmpty())
        return Families;
    // The family the font was made for, whichever side FamiliesDrawnFor put
    // the script's family on.
    auto const script = DrawnFamily(ArabicScriptFamily);
    auto const drawn =
        Families.size() == 2 && Families.first() == script ? Families.last() : Families.first();
    return FamiliesDrawnFor(drawn);
}

QFont DrawnFont(const QString& Family) {
    auto const families = FamiliesDrawnFor(DrawnFamily(Family));
    QFont font(families.first()); // as a font of that one family is made
    if (families.size() > 1)
        font.setFamilies(families);
    return font;
}

QStringList StandInFamilies(const QString& Family) {
    for (auto const& entry : StandInTable)
        if (Family.compare(entry.Family, Qt::CaseInsensitive) == 0)
            return StandInsOf(entry);
    return {};
}
