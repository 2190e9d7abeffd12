// The texts made from the engine's values: byte for byte the engine's
// English with no translation, and the Arabic translation's own forms,
// digits and week.
#include "core/DateTexts.h"
#include "core/Language.h"
#include "engine/CalculatedMethod.h"
#include "engine/CalendarNames.h"
#include "engine/FastingDays.h"
#include "engine/HijriEvents.h"
#include "engine/MonthStarts.h"
#include "engine/TodayText.h"

#include <QTest>

namespace {

// QString::fromStdString reads the engine's bytes as UTF-8.
QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// The third field is the first day of the week, as the value 2 in unknownLanguageIsEnglish shows;
// here it is 0.
TLanguageSettings Arabic(TDigits Digits = TDigits::AsLanguage) {
    return {QStringLiteral("ar"), Digits, 0};
}

} // namespace

class TestDateTexts : public QObject {
    Q_OBJECT

private slots:
    // English is applied before each test, so a language set by one test never carries into the
    // next; cleanupTestCase does the same after the last test.
    void init() { ApplyLanguage({QStringLiteral("en"), TDigits::AsLanguage, 0}); }
    void cleanupTestCase() { init(); }

    // The tables hold the engine's texts, so that an untranslated text is
    // the engine's own.
    void tablesAreTheEngines() {
        for (int m = 1; m <= 12; ++m) {
            QCOMPARE(GregorianMonthText(m), Q(GregorianMonthName(m)));
            QCOMPARE(HijriMonthText(m), Q(HijriMonthName(m)));
        }
        for (int e = 0; e < HijriEventCount; ++e) {
            // The engine's names are converted with their size, not read up to a terminating zero.
            QCOMPARE(HolyDayName(e), QString::fromUtf8(HijriEvents[e].Name.data(),
                                                       qsizetype(HijriEvents[e].Name.size())));
            QCOMPARE(HolyDayDescription(e),
                     QString::fromUtf8(HijriEvents[e].Description.data(),
                                       qsizetype(HijriEvents[e].Description.size())));
        }
        for (int r = 0; r < FastingDayCount; ++r)
            QCOMPARE(FastingRowName(r), QString::fromUtf8(FastingDays[r].Name.data(),
                                                          qsizetype(FastingDays[r].Name.size())));
        // Month 13 lies outside the tables and must throw std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, HijriMonthText(13));
    }

    // Every day of 1800..2400 with every correction, every month's page of
    // 1800..9999, and dates of both eras: the same bytes as the engine.
    void englishIsTheEnginesByteForByte() {
        // Each correction from -2 to 2 builds its own calendar, so about 219,000 days are checked
        // five times each. Each check compares the tip text, the filled THijriDay and the two-date
        // text.
        for (int correction = -2; correction <= 2; ++correction) {
            THijriCalendar const calendar(CalculatedMonths(), correction);
            for (auto day = DayNumber(1800, 1, 1); day <= DayNumber(2400, 12, 31); ++day) {
                auto const date = DateFromDayNumber(day);
                THijriDay ours;
                THijriDay engines;
                auto const text = TodayTipText(calendar, date, ours);
                // QFAIL with a built message names the failing date and correction, which a bare
                // QCOMPARE would not.
                if (text != Q(TodayText(calendar, date, engines)))
                    QFAIL(qPrintable(QStringLiteral("tip of %1-%2-%3 with %4: %5")
                                         .arg(date.Year)
                                         .arg(date.Month)
                                         .arg(date.Day)
                                         .arg(correction)
                                         .arg(text)));
                QCOMPARE(ours, engines);
                if (BothCalendarsText(ours.Hijri, date) != Q(BothDatesText(ours.Hijri, date)))
                    QFAIL("both dates");
            }
        }
        // The default calendar covers 8,200 years of month pages, 98,400 captions.
        THijriCalendar const calendar;
        for (int year = 1800; year <= 9999; ++year)
            for (int month = 1; month <= 12; ++month)
                if (PageHijriCaption(calendar, year, month) !=
                    Q(PageHijriText(calendar, year, month)))
                    QFAIL(qPrintable(QStringLiteral("page %1-%2").arg(year).arg(month)));
        // Years -44, -1 and 0 test dates before year 1 against the engine's era forms.
        for (int year : {-44, -1, 0, 1, 1445, 9999})
            for (int day = 1; day <= 31; ++day) {
                TDatePack const date{day, 3, year};
                QCOMPARE(GregorianDateText(date), Q(GregorianDateToStr(date)));
                QCOMPARE(HijriDateText(date), Q(HijriDateToStr(date)));
            }
        // An empty date gives an empty Hijri text.
        QCOMPARE(HijriDateText(TDatePack{}), QString());
        for (int correction : {-2, -1, 1, 2})
            QCOMPARE(CorrectionText(correction), Q(CorrectionLine(correction)));
    }

    void arabic_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("tip");
        // Tip lines are joined by CRLF. The correction's figure sits between the U+2066 and U+2069
        // isolates, so its minus sign stays with the digit in right-to-left text.
        QTest::newRow("as the language has it")
            << int(TDigits::AsLanguage)
            << QStringLiteral("١ رمضان ١٤٤٥ هـ\r\n١٢ مارس ٢٠٢٤ م\r\n"
                              "عُدِّل التاريخ الهجري بمقدار \u2066-١\u2069 يوم\r\n\r\n** اليوم رمضان");
        QTest::newRow("Western digits")
            << int(TDigits::Western)
            << QStringLiteral("1 رمضان 1445 هـ\r\n12 مارس 2024 م\r\n"
                              "عُدِّل التاريخ الهجري بمقدار \u2066-1\u2069 يوم\r\n\r\n** اليوم رمضان");
        QTest::newRow("extended digits")
            << int(TDigits::Extended)
            << QStringLiteral("۱ رمضان ۱۴۴۵ هـ\r\n۱۲ مارس ۲۰۲۴ م\r\n"
                              "عُدِّل التاريخ الهجري بمقدار \u2066-۱\u2069 يوم\r\n\r\n** اليوم رمضان");
    }
    // 12 March 2024 with a correction of -1 is 1 Ramadhan 1445, a holy day.
    void arabic() {
        QFETCH(int, digits);
        QFETCH(QString, tip);
        // ApplyLanguage returns the code it applied, here "ar".
        QCOMPARE(ApplyLanguage(Arabic(TDigits(digits)), {}), QStringLiteral("ar"));
        THijriDay day;
        auto const text =
            TodayTipText(THijriCalendar(CalculatedMonths(), -1), TDatePack{12, 3, 2024}, day);
        QCOMPARE(text, tip);
        // Arabic also switches the text style to right to left.
        QVERIFY(TextStyle().RightToLeft);
    }

    void arabicCaptions() {
        ApplyLanguage(Arabic(), {});
        THijriCalendar const calendar;
        QCOMPARE(PageGregorianCaption(2024, 3), QStringLiteral("مارس ٢٠٢٤ م"));
        // The Hijri caption names two months, because March 2024 holds the end of Sha'ban and the
        // start of Ramadhan.
        QCOMPARE(PageHijriCaption(calendar, 2024, 3), QStringLiteral("شعبان - رمضان ١٤٤٥ هـ"));
        // The Hijri date is given day, month, year, like TDatePack.
        QCOMPARE(BothCalendarsText({1, 9, 1445}, {11, 3, 2024}),
                 QStringLiteral("١ رمضان ١٤٤٥ هـ الموافق ١١ مارس ٢٠٢٤ م"));
        QCOMPARE(HolyDayNameOf({10, 12, 1445}), QStringLiteral("عيد الأضحى"));
        // Year -1 is written as 1 with a before-the-Hijra suffix.
        QCOMPARE(HijriDateText({29, 12, -1}), QStringLiteral("٢٩ ذو الحجة ١ قبل الهجرة"));
    }

    // Why a month start is refused, in English word for word the engine's
    // reason, and in Arabic in Arabic with the figures in its digits.
    void startRefusals() {
        auto const& months = CalculatedMonths();
        auto const first = HijriYearMonth(months.FirstMonth());
        // 1 Ramadhan 1447 falls on 18 February 2026 by the calculated calendar.
        std::vector<TMonthStart> const announced{{1447, 9, TDatePack{18, 2, 2026}}};
        std::vector<TStartCheck> checks = {
            CheckMonthStart(months, {}, {1447, 9, TDatePack{25, 2, 2026}}),             // too far
            CheckMonthStart(months, {}, {first.Year, first.Month, TDatePack{1, 1, 1}}), // outside
            CheckMonthStart(months, announced, {1447, 10, TDatePack{16, 3, 2026}}),     // 26 days
            CheckMonthStart(months, announced, {1447, 12, TDatePack{20, 5, 2026}}),     // 3 months
        };
        QCOMPARE(checks[0].Verdict, TStartVerdict::TooFar);
        QCOMPARE(checks[1].Verdict, TStartVerdict::OutOfRange);
        QCOMPARE(checks[2].Verdict, TStartVerdict::DoesNotFit);
        QCOMPARE(checks[3].Verdict, TStartVerdict::DoesNotFit);
        for (auto const& check : checks) {
            // In English the refusal text is exactly the engine's Reason string for every verdict.
            QCOMPARE(StartRefusalText(check, TCalculationMethod::Calculated), Q(check.Reason));
        }
        ApplyLanguage({QStringLiteral("ar"), TDigits::AsLanguage, 0}, {}, QLocale("ar_EG"));
        auto const arabic = StartRefusalText(checks[0], TCalculationMethod::Calculated);
        // The Arabic text must name the month and the year in Arabic-Indic digits.
        QVERIFY2(arabic.contains(QStringLiteral("رمضان ١٤٤٧")), qPrintable(arabic));
    }

    // A language we do not have, or English, keeps today's texts, digits
    // and week, whatever the system's country does.
    void unknownLanguageIsEnglish() {
        // No chosen language, with only a German preference and locale, falls back to "en".
        QCOMPARE(ApplyLanguage({}, {QStringLiteral("de-DE")}, QLocale("de_DE")),
                 QStringLiteral("en"));
        // The fallback gives the default style: no right-to-left and no changed digits.
        QCOMPARE(TextStyle(), TTextStyle{});
        QCOMPARE(HijriMonthText(9), QStringLiteral("Ramadhan"));
        // Arabic with the week from Monday, by choice.
        ApplyLanguage({QStringLiteral("ar"), TDigits::AsLanguage, 2}, {}, QLocale("ar_SA"));
        QCOMPARE(TextStyle().FirstDayOfWeek, 2);
        // U+0660 is the Arabic-Indic zero, so an Arabic choice sets Arabic-Indic digits even with
        // the week chosen.
        QCOMPARE(TextStyle().Zero, QChar(0x0660));
        // English with Arabic-Indic digits, by choice.
        ApplyLanguage({QStringLiteral("en"), TDigits::ArabicIndic, 0}, {});
        QCOMPARE(LocalNumber(1445), QStringLiteral("١٤٤٥"));
        QCOMPARE(LocalNumber(-1), QStringLiteral("-١")); // no isolate in left-to-right text
    }
};

// This main makes a QCoreApplication but no GUI application object.
QTEST_GUILESS_MAIN(TestDateTexts)
#include "test_DateTexts.moc"
