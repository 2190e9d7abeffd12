/*
 * Checks the Gregorian groundwork the conversions rest on. This covers month lengths under the
 * leap rule, the range errors, the date-pack record helpers, the mapping of date-time doubles to
 * dates, and the running day numbers. The last slot walks every day of 1..9999, comparing
 * DayNumber and DateFromDayNumber against nested year, month and day loops.
 */
#include "engine/DatePack.h"

#include <QtTest>
#include <stdexcept>

class TestDatePack : public QObject {
    Q_OBJECT
private slots:
    void daysInMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        // Leap years are those divisible by 4, except century years, which must be divisible by
        // 400: 2000 is leap, 1900 is not.
        QTest::newRow("Feb 2000, divisible by 400") << 2000 << 2 << 29;
        QTest::newRow("Feb 1900, century") << 1900 << 2 << 28;
        QTest::newRow("Feb 2004") << 2004 << 2 << 29;
        QTest::newRow("Feb 2003") << 2003 << 2 << 28;
        QTest::newRow("Dec 2003") << 2003 << 12 << 31;
        QTest::newRow("Apr 2003") << 2003 << 4 << 30;
        // Year 0 is divisible by 400, so its February has 29 days.
        QTest::newRow("Feb 0 is leap") << 0 << 2 << 29;
    }
    void daysInMonth() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(DaysInGregorianMonth(year, month), days);
    }

    void programmingErrorsThrow() {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DaysInGregorianMonth(2024, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DaysInGregorianMonth(2024, 13));
        // For February, years -1 and 65536 are refused.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DaysInGregorianMonth(-1, 2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DaysInGregorianMonth(65536, 2));
        // Only February asks the leap rule, so other months take any year.
        QCOMPARE(DaysInGregorianMonth(-1, 3), 31);
    }

    void recordOperations() {
        TDatePack d{};
        SetDatePack(2024, 13, 40, d); // stored as given: only the conversion validates
        QCOMPARE(d, (TDatePack{40, 13, 2024}));
        // A pack is empty only when all three fields are zero; a year alone, or a day and month
        // alone, make it non-empty.
        QVERIFY(IsEmptyDatePack(TDatePack{0, 0, 0}));
        QVERIFY(!IsEmptyDatePack(TDatePack{5, 3, 0}));
        QVERIFY(!IsEmptyDatePack(TDatePack{0, 0, 1}));
        QVERIFY(SameDatePack(TDatePack{1, 1, 1425}, TDatePack{1, 1, 1425}));
        QVERIFY(!SameDatePack(TDatePack{1, 1, 1425}, TDatePack{1, 1, 1426}));
        QVERIFY(!SameDatePack(TDatePack{1, 2, 1425}, TDatePack{1, 1, 1425}));
    }

    void dateTimeValues_data() {
        // The value counts days from 30 December 1899, with the fraction giving the time of day.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("origin") << 0.0 << 30 << 12 << 1899;
        QTest::newRow("time of day ignored") << 45362.99 << 11 << 3 << 2024;
        // The integer part of -1.25 is -1, not the floor -2, so the date is 29 December 1899.
        QTest::newRow("before origin: integer part is the date") << -1.25 << 29 << 12 << 1899;
        // -693593 is 1 January 1; one day less already gives an empty pack.
        QTest::newRow("1 Jan 1") << -693593.0 << 1 << 1 << 1;
        QTest::newRow("31 Dec 9999") << 2958465.5 << 31 << 12 << 9999;
        QTest::newRow("before year 1 is empty") << -693594.0 << 0 << 0 << 0;
        QTest::newRow("NaN is empty") << std::nan("") << 0 << 0 << 0;
    }
    void dateTimeValues() {
        QFETCH(double, value);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        // Seeded with 7s, so each row shows the output is written in full, and empty results clear
        // it to zeros.
        TDatePack d{7, 7, 7};
        DateTimeToDatePack(d, value);
        QCOMPARE(d, (TDatePack{day, month, year}));
    }

    // Day numbers drive every search and step: they must round-trip and
    // follow the month lengths exactly, across leap days and centuries.
    void dayNumbersFollowTheCalendar() {
        // Day 1 is 1 January 1, and each following day adds one.
        auto number = DayNumber(1, 1, 1);
        QCOMPARE(number, int64_t(1));
        for (int y = 1; y <= 9999; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= DaysInGregorianMonth(y, m); ++d, ++number) {
                    // Both directions are checked for every day, so an error in any month length
                    // shows up at the first day after it.
                    if (DayNumber(y, m, d) != number)
                        QFAIL(qPrintable(QString("day number of %1-%2-%3").arg(y).arg(m).arg(d)));
                    if (DateFromDayNumber(number) != TDatePack{d, m, y})
                        QFAIL(qPrintable(QString("date of day %1").arg(number)));
                }
    }
};

QTEST_APPLESS_MAIN(TestDatePack)
#include "test_DatePack.moc"
