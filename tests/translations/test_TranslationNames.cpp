// The month and weekday names of each finished translation against the
// Unicode CLDR's (through QLocale and QCalendar): where CLDR names them for
// the language, ours agree, unless the table below says why not.
#include "core/DateTexts.h"
#include "core/Language.h"

#include <QCalendar>
#include <QLocale>
#include <QTest>

namespace {

// Where a language's users plainly write otherwise than CLDR: language,
// kind ("gregorian", "hijri", "weekday"), 1-based index, and why.
struct TException {
    // Compared with the whole code of the test row, so "ms" matches only a row named exactly "ms".
    const char* Language;
    const char* Kind;
    // 1-based, like the month numbers m and weekday numbers d the test loops over.
    int Index;
    const char* Why;
};
constexpr const char* MalayHijri = "CLDR has only the English fallbacks (Rabi' I ...) for Malay; "
                                   "Malaysians write the months as JAKIM does (Rabiulawal ...)";
constexpr const char* UrduRabi = "CLDR writes ر بیع with a stray space inside the word";
constexpr const char* UrduDhu = "CLDR ends the word in ۃ; Urdu writes ہ (ذوالقعدہ)";
// Searched from start to end by Excepted; each entry stands for one name, so every excepted month
// has its own row even where several share one reason.
constexpr TException Exceptions[] = {
    {"ms", "hijri", 1, MalayHijri},
    {"ms", "hijri", 3, MalayHijri},
    {"ms", "hijri", 4, MalayHijri},
    {"ms", "hijri", 5, MalayHijri},
    {"ms", "hijri", 6, MalayHijri},
    {"ms", "hijri", 7, MalayHijri},
    {"ms", "hijri", 8, MalayHijri},
    {"ms", "hijri", 10, MalayHijri},
    {"ms", "hijri", 11, MalayHijri},
    {"ms", "hijri", 12, MalayHijri},
    {"ur", "hijri", 3, UrduRabi},
    {"ur", "hijri", 4, UrduRabi},
    {"ur", "hijri", 11, UrduDhu},
    {"ur", "hijri", 12, UrduDhu},
};

// True only when language, kind and index all match one entry; Kind is compared by its text
// through qstrcmp, not by pointer.
bool Excepted(const QString& Language, const char* Kind, int Index) {
    for (auto const& exception : Exceptions)
        if (Language == QLatin1String(exception.Language) && qstrcmp(Kind, exception.Kind) == 0 &&
            Index == exception.Index)
            return true;
    return false;
}

} // namespace

class TestTranslationNames : public QObject {
    Q_OBJECT

private slots:
    // One row per language in the semicolon-separated build-time list MOONLEAF_COMPLETE_LANGUAGES,
    // named by the language code.
    void names_data() {
        QTest::addColumn<QString>("language");
        for (auto const& language : QStringLiteral(MOONLEAF_COMPLETE_LANGUAGES).split(';'))
            QTest::newRow(qPrintable(language)) << language;
    }
    void names() {
        QFETCH(QString, language);
        // ApplyLanguage has to report the language it set, or the texts checked below would belong
        // to another translation.
        QCOMPARE(ApplyLanguage({language, TDigits::AsLanguage, 0}, {}), language);
        QLocale const locale(language);
        // A month passes if it equals either the formatting or the standalone form, since CLDR can
        // give a language different forms for a name inside a date and on its own.
        for (int m = 1; m <= 12; ++m) {
            if (!Excepted(language, "gregorian", m))
                QVERIFY2(GregorianMonthText(m) == locale.monthName(m) ||
                             GregorianMonthText(m) == locale.standaloneMonthName(m),
                         qPrintable(GregorianMonthText(m) + " / " + locale.monthName(m)));
        }
        for (int d = 1; d <= 7; ++d) {
            // Our weekdays count from Sunday = 1: d 1 maps to Qt's 7, d 2 to 1, d 7 to 6.
            auto const qtDay = d == 1 ? 7 : d - 1; // Qt: Monday = 1
            if (!Excepted(language, "weekday", d))
                QCOMPARE(WeekdayText(d), locale.dayName(qtDay));
        }
        QCalendar const islamic(QCalendar::System::IslamicCivil);
        // The skip ends the row here, after the Gregorian and weekday checks have already run.
        if (!islamic.isValid())
            QSKIP("Qt was built without the Islamic calendar");
        for (int m = 1; m <= 12; ++m) {
            // The failure message shows our text against the formatting form only, though the
            // standalone form is accepted too.
            auto const cldr = islamic.monthName(locale, m);
            if (!Excepted(language, "hijri", m))
                QVERIFY2(HijriMonthText(m) == cldr || HijriMonthText(m) == islamic.standaloneMonthName(locale, m),
                         qPrintable(HijriMonthText(m) + " / " + cldr));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslationNames)
#include "test_TranslationNames.moc"
