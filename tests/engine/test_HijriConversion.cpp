/*
 * Exercises the Gregorian-to-Hijri conversion, the reverse search, the correction of up to
 * MaxHijriOffset days either way, the statuses with their texts, and the text shown for today.
 * Forward cases go through the local Hijri helper, which formats the result or returns a marker on
 * a status mismatch. Reverse cases pass lambdas that HijriToGregorian calls for the correction and
 * on each search step. The later slots format today through a calendar built on CalculatedMonths,
 * and check the two description lines shared by several callers.
 */
#include "engine/CalculatedMethod.h"
#include "engine/CalendarNames.h"
#include "engine/HijriConversion.h"
#include "engine/TodayText.h"

#include <QtTest>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(TDatePack)
Q_DECLARE_METATYPE(TConversionStatus)

namespace {
// Converts with the given correction and formats the result. The text is formatted even for
// BadCorrection, so callers can check which date was produced.
QString Hijri(const TDatePack& g, int correction,
              TConversionStatus expected = TConversionStatus::Converted) {
    TDatePack h{};
    if (GregorianToHijri(g, correction, h) != expected)
        return "unexpected status";
    return QString::fromStdString(HijriDateToStr(h));
}
} // namespace

class TestHijriConversion : public QObject {
    Q_OBJECT
private slots:
    void forward_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("correction");
        QTest::addColumn<QString>("hijri");
        QTest::newRow("10 Mar 2024") << 2024 << 3 << 10 << 0 << "30th Sha'ban, 1445 A.H.";
        QTest::newRow("11 Mar 2024") << 2024 << 3 << 11 << 0 << "1st Ramadhan, 1445 A.H.";
        QTest::newRow("9 Apr 2024") << 2024 << 4 << 9 << 0 << "1st Shawwal, 1445 A.H.";
        QTest::newRow("21 Feb 2004, new year") << 2004 << 2 << 21 << 0 << "1st Muharram, 1425 A.H.";
        QTest::newRow("16 Dec 2001") << 2001 << 12 << 16 << 0 << "1st Shawwal, 1422 A.H.";
        QTest::newRow("1 Jan 2000") << 2000 << 1 << 1 << 0 << "24th Ramadhan, 1420 A.H.";
        // A +1 correction gives 10 March the Hijri date of 11 March.
        QTest::newRow("+1 converts a later day")
            << 2024 << 3 << 10 << 1 << "1st Ramadhan, 1445 A.H.";
        QTest::newRow("-1") << 2024 << 3 << 12 << -1 << "1st Ramadhan, 1445 A.H.";
        QTest::newRow("+2") << 2024 << 3 << 9 << 2 << "1st Ramadhan, 1445 A.H.";
        QTest::newRow("+1 across the year end") << 2024 << 12 << 31 << 1 << "2nd Rajab, 1446 A.H.";
        QTest::newRow("-1 across the year start") << 2025 << 1 << 1 << -1 << "1st Rajab, 1446 A.H.";
        // -1 from 1 March 2024 gives the date of 29 February, the leap day.
        QTest::newRow("-1 onto a leap day") << 2024 << 3 << 1 << -1 << "20th Sha'ban, 1445 A.H.";
        QTest::newRow("+2 across a month end") << 2024 << 2 << 28 << 2 << "21st Sha'ban, 1445 A.H.";
        // The estimate lags two days here and neither reconcile rule applies:
        // the month number stays behind for one day.
        QTest::newRow("19 Jan 2053") << 2053 << 1 << 19 << 0 << "29th Jumada Al-Awwal, 1475 A.H.";
        QTest::newRow("20 Jan 2053, month stays behind")
            << 2053 << 1 << 20 << 0 << "1st Jumada Al-Awwal, 1475 A.H.";
        QTest::newRow("21 Jan 2053") << 2053 << 1 << 21 << 0 << "2nd Jumada Al-Thani, 1475 A.H.";
        QTest::newRow("24 May 1800") << 1800 << 5 << 24 << 0 << "1st Muharram, 1215 A.H.";
        // An empty expectation means only that some text must come out; the wording is not
        // compared.
        QTest::newRow("31 Dec 9999") << 9999 << 12 << 31 << 0 << QString();
        // 2 January 1 minus one day is 1 January 1, the first day that still converts.
        QTest::newRow("2 Jan 1 -1 reaches year 1") << 1 << 1 << 2 << -1 << QString();
    }
    void forward() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, correction);
        QFETCH(QString, hijri);
        auto const text = Hijri(TDatePack{day, month, year}, correction);
        QVERIFY(text != "unexpected status");
        if (!hijri.isEmpty())
            QCOMPARE(text, hijri);
        else
            QVERIFY(!text.isEmpty());
    }

    // 1 January 1 lies before the Hijra, so its year is negative. Years 600..660 straddle the
    // start of the era, where year 0 must not appear.
    void farYearsGiveNoYearZero() {
        TDatePack h{};
        GregorianToHijri(TDatePack{1, 1, 1}, 0, h);
        QVERIFY(h.Year < 0); // before the Hijra
        for (int y = 600; y <= 660; ++y) {
            GregorianToHijri(TDatePack{1, 1, y}, 0, h);
            QVERIFY(h.Year != 0);
        }
    }

    void badInputLeavesOutputAndSaysSo_data() {
        // Each row packs four ints in this order into a single column.
        QTest::addColumn<QList<int>>("date"); // year, month, day, correction
        QTest::newRow("29 Feb 2023") << QList<int>{2023, 2, 29, 0};
        QTest::newRow("31 Apr 2024") << QList<int>{2024, 4, 31, 0};
        QTest::newRow("year 10000") << QList<int>{10000, 1, 1, 0};
        QTest::newRow("31 Dec 9999 +1 is year 10000") << QList<int>{9999, 12, 31, 1};
        QTest::newRow("1 Jan 1 -1 is year 0") << QList<int>{1, 1, 1, -1};
        // A correction pushing a day past an impossible month must still report OutOfRange rather
        // than index out of bounds.
        QTest::newRow("month 13 with +1 is no crash") << QList<int>{2024, 13, 31, 1};
        QTest::newRow("month 0 with -1 is no crash") << QList<int>{2024, 0, 1, -1};
        // The range check comes first: year 10000 with correction 5 is OutOfRange, not
        // BadCorrection.
        QTest::newRow("out of range beats a bad correction") << QList<int>{10000, 1, 1, 5};
    }
    void badInputLeavesOutputAndSaysSo() {
        QFETCH(QList<int>, date);
        // Seeded with 7s, so the check shows that a refused conversion writes nothing.
        TDatePack h{7, 7, 7};
        QCOMPARE(GregorianToHijri(TDatePack{date[2], date[1], date[0]}, date[3], h),
                 TConversionStatus::OutOfRange);
        QCOMPARE(h, (TDatePack{7, 7, 7}));
        QCOMPARE(QString(ConversionStatusText(TConversionStatus::OutOfRange)),
                 QString("INPUT RANGE ERROR!"));
    }

    // The range check agrees with the conversion at both ends of time.
    void convertibleWithCorrection_data() {
        QTest::addColumn<QList<int>>("date"); // year, month, day, correction
        QTest::addColumn<bool>("convertible");
        QTest::newRow("31 Dec 9999") << QList<int>{9999, 12, 31, 0} << true;
        QTest::newRow("31 Dec 9999 +1") << QList<int>{9999, 12, 31, 1} << false;
        QTest::newRow("30 Dec 9999 +2") << QList<int>{9999, 12, 30, 2} << false;
        QTest::newRow("29 Dec 9999 +2") << QList<int>{9999, 12, 29, 2} << true;
        QTest::newRow("1 Jan 1 -1") << QList<int>{1, 1, 1, -1} << false;
        QTest::newRow("2 Jan 1 -1") << QList<int>{1, 1, 2, -1} << true;
        // 5 lies outside ±MaxHijriOffset, so it counts as 0, and 31 Dec 9999 itself converts.
        QTest::newRow("31 Dec 9999, +5 counts as 0") << QList<int>{9999, 12, 31, 5} << true;
    }
    void convertibleWithCorrection() {
        QFETCH(QList<int>, date);
        QFETCH(bool, convertible);
        TDatePack const g{date[2], date[1], date[0]};
        QCOMPARE(ConvertibleWithCorrection(g, date[3]), convertible);
        // Out-of-bounds corrections make GregorianToHijri return BadCorrection rather than
        // Converted, so the second comparison would not apply.
        if (date[3] < -MaxHijriOffset || date[3] > MaxHijriOffset)
            return;
        TDatePack h{};
        QCOMPARE(GregorianToHijri(g, date[3], h) == TConversionStatus::Converted, convertible);
    }

    void correctionOutOfRangeConvertsWithZero() {
        auto const bad = TConversionStatus::BadCorrection;
        // ±3 exceeds the limit, so 10 March 2024 converts with 0 and gives 30 Sha'ban, the same as
        // with no correction.
        QCOMPARE(Hijri(TDatePack{10, 3, 2024}, 3, bad), QString("30th Sha'ban, 1445 A.H."));
        QCOMPARE(Hijri(TDatePack{10, 3, 2024}, -3, bad), QString("30th Sha'ban, 1445 A.H."));
        QCOMPARE(QString(ConversionStatusText(bad)),
                 QString("OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!"));
        // Converted has an empty text.
        QCOMPARE(QString(ConversionStatusText(TConversionStatus::Converted)), QString());
    }

    void reverse_data() {
        QTest::addColumn<int>("hday");
        QTest::addColumn<int>("hmonth");
        QTest::addColumn<int>("hyear");
        QTest::addColumn<QString>("gregorian");
        QTest::addColumn<int>("result");
        // The result column holds THijriSearchResult as an int.
        int const exact = int(THijriSearchResult::Exact);
        QTest::newRow("1 Ramadhan 1445") << 1 << 9 << 1445 << "11th March, 2024 C.E." << exact;
        QTest::newRow("1 Rajab 1446, last day of December")
            << 1 << 7 << 1446 << "31st December, 2024 C.E." << exact;
        QTest::newRow("1 Ramadhan 1446, last day of February")
            << 1 << 9 << 1446 << "28th February, 2025 C.E." << exact;
        QTest::newRow("1 Muharram 1215") << 1 << 1 << 1215 << "24th May, 1800 C.E." << exact;
        // Its first day lies before 1 January of the year the search used to start in.
        QTest::newRow("1 Muharram 1497") << 1 << 1 << 1497 << "30th December, 2073 C.E." << exact;
        // No day converts to it: the search ends on the next day of the month.
        QTest::newRow("1 Jumada Al-Thani 1475")
            << 1 << 6 << 1475 << "21st January, 2053 C.E." << int(THijriSearchResult::After);
    }
    void reverse() {
        QFETCH(int, hday);
        QFETCH(int, hmonth);
        QFETCH(int, hyear);
        QFETCH(QString, gregorian);
        QFETCH(int, result);
        int steps = 0;
        TDatePack g{};
        // The first lambda always gives correction 0; the second counts the search steps.
        auto const found = HijriToGregorian(
            TDatePack{hday, hmonth, hyear}, g, [] { return 0; }, [&] { ++steps; });
        QCOMPARE(int(found), result);
        QCOMPARE(QString::fromStdString(GregorianDateToStr(g)), gregorian);
        // The search must take at least one step and stay under 800 steps.
        QVERIFY(steps > 0 && steps < 800);
    }

    void reverseReadsTheCorrectionEachStep() {
        int reads = 0;
        TDatePack g{};
        // The correction reads 0 for the first 20 calls, then 1.
        HijriToGregorian(TDatePack{1, 9, 1445}, g, [&] { return ++reads > 20 ? 1 : 0; });
        QVERIFY(reads > 20);
        // The correction in force when it was found: +1 turns 10 March into 1 Ramadhan.
        QCOMPARE(g, (TDatePack{10, 3, 2024}));
    }

    void reverseEndsNearTheEndOfTime_data() {
        QTest::addColumn<int>("hyear");
        QTest::addColumn<int>("correction");
        // In the last Hijri year the search reaches, correction +2: any day found, shifted by 2,
        // must still fall within 9999.
        QTest::newRow("last Hijri year reached, +2") << 9666 << 2;
        QTest::newRow("past 9999") << 9700 << 0;
        QTest::newRow("far past 9999") << 100000 << 0;
    }
    void reverseEndsNearTheEndOfTime() {
        QFETCH(int, hyear);
        QFETCH(int, correction);
        TDatePack g{7, 7, 7};
        auto const found = HijriToGregorian(TDatePack{1, 12, hyear}, g, [=] { return correction; });
        // NotFound leaves the seeded pack untouched; any other result, plus the correction, must
        // stay at or before 31 Dec 9999.
        if (found == THijriSearchResult::NotFound)
            QCOMPARE(g, (TDatePack{7, 7, 7}));
        else
            QVERIFY(DayNumber(g.Year, g.Month, g.Day) + correction <= DayNumber(9999, 12, 31));
    }

    void badCorrectionSearchesWithZero() {
        TDatePack g{};
        // 5 is out of bounds, so the search runs with 0 and finds 11 March, the day an uncorrected
        // conversion gives.
        HijriToGregorian(TDatePack{1, 9, 1445}, g, [] { return 5; });
        QCOMPARE(g, (TDatePack{11, 3, 2024}));
    }

    void todayText_data() {
        QTest::addColumn<QList<int>>("date"); // year, month, day, correction
        QTest::addColumn<QString>("text");
        QTest::newRow("ordinary day")
            << QList<int>{2024, 3, 5, 0} << "25th Sha'ban, 1445 A.H.\r\n5th March, 2024 C.E.";
        QTest::newRow("correction -1") << QList<int>{2024, 3, 5, -1}
                                       << "24th Sha'ban, 1445 A.H.\r\n5th March, 2024 C.E.\r\n"
                                          "Hijri Date Adjusted by -1 day(s)";
        QTest::newRow("correction +2 has no plus sign")
            << QList<int>{2024, 3, 5, 2}
            << "27th Sha'ban, 1445 A.H.\r\n5th March, 2024 C.E.\r\nHijri Date Adjusted by 2 day(s)";
        // A day's event follows after a blank line.
        QTest::newRow("1 Muharram") << QList<int>{2004, 2, 21, 0}
                                    << "1st Muharram, 1425 A.H.\r\n21st February, 2004 C.E.\r\n\r\n"
                                       "** Today is New Year";
        QTest::newRow("25 Ramadhan") << QList<int>{2024, 4, 4, 0}
                                     << "25th Ramadhan, 1445 A.H.\r\n4th April, 2024 C.E.\r\n\r\n"
                                        "** Today is Laylat-ul-Qadr";
        // When the corrected day passes 9999, only the Gregorian date remains.
        QTest::newRow("past 9999: the Gregorian date alone")
            << QList<int>{9999, 12, 31, 1} << "31st December, 9999 C.E.";
    }
    void todayText() {
        QFETCH(QList<int>, date);
        QFETCH(QString, text);
        THijriDay day;
        // The calendar carries the row's correction, and day receives the Hijri day it tells.
        QCOMPARE(QString::fromStdString(TodayText(THijriCalendar(CalculatedMonths(), date[3]),
                                                  TDatePack{date[2], date[1], date[0]}, day)),
                 text);
    }

    // The two lines the tray tip, the main window and the command line share;
    // no line break of their own, each caller adds its own.
    void dayDescriptionLines_data() {
        // Seven ints: Hijri day, month, year, then Gregorian day, month, year, then the
        // correction.
        QTest::addColumn<QList<int>>("dates"); // Hijri d, m, y, Gregorian d, m, y, correction
        QTest::addColumn<QString>("bothDates");
        QTest::addColumn<QString>("correctionLine");
        QTest::newRow("ordinals, negative correction")
            << QList<int>{1, 9, 1445, 11, 3, 2024, -1}
            << "1st Ramadhan, 1445 A.H. = 11th March, 2024 C.E."
            << "Hijri Date Adjusted by -1 day(s)";
        QTest::newRow("positive correction has no plus sign")
            << QList<int>{23, 1, 1425, 14, 3, 2004, 2}
            << "23rd Muharram, 1425 A.H. = 14th March, 2004 C.E."
            << "Hijri Date Adjusted by 2 day(s)";
    }
    void dayDescriptionLines() {
        QFETCH(QList<int>, dates);
        QFETCH(QString, bothDates);
        QFETCH(QString, correctionLine);
        // The Hijri date comes first, joined to the Gregorian date by " = ".
        QCOMPARE(QString::fromStdString(BothDatesText(TDatePack{dates[0], dates[1], dates[2]},
                                                      TDatePack{dates[3], dates[4], dates[5]})),
                 bothDates);
        // Negative corrections keep their minus sign, while positive ones get no plus sign.
        QCOMPARE(QString::fromStdString(CorrectionLine(dates[6])), correctionLine);
    }
};

QTEST_APPLESS_MAIN(TestHijriConversion)
#include "test_HijriConversion.moc"
