#include "engine/MonthPage.h"

#include <QtTest>

// Weekdays and cells checked against a printed calendar.
class TestMonthPage : public QObject {
    Q_OBJECT
private slots:
    void dayOfWeek_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("weekday");
        QTest::newRow("1 Jan 1, Monday") << 1 << 1 << 1 << 2;
        QTest::newRow("1 Jan 1800, Wednesday") << 1800 << 1 << 1 << 4;
        QTest::newRow("1 Jan 2000, Saturday") << 2000 << 1 << 1 << 7;
        QTest::newRow("13 Dec 2026, Sunday") << 2026 << 12 << 13 << 1;
        QTest::newRow("31 Dec 9999, Friday") << 9999 << 12 << 31 << 6;
    }
    void dayOfWeek() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, weekday);
        QCOMPARE(DayOfWeek(year, month, day), weekday);
    }

    // Both directions on the same table: the day's cell, and the cell's day.
    void cells_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("Feb 2026 starts on Sunday") << 2026 << 2 << 1 << 0 << 1;
        QTest::newRow("and fills four rows") << 2026 << 2 << 28 << 6 << 4;
        QTest::newRow("Aug 2026 starts on Saturday") << 2026 << 8 << 1 << 6 << 1;
        QTest::newRow("its Sunday opens row 2") << 2026 << 8 << 2 << 0 << 2;
        QTest::newRow("and its 31st needs row 6") << 2026 << 8 << 31 << 1 << 6;
        QTest::newRow("13 Dec 2026") << 2026 << 12 << 13 << 0 << 3;
    }
    void cells() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, col);
        QFETCH(int, row);
        QCOMPARE(DayCellOf(year, month, day), (TCellPos{col, row}));
        QCOMPARE(DayInCell(year, month, TCellPos{col, row}), day);
    }

    // Blank cells around the month count on from its ends.
    void blankCells() {
        QCOMPARE(DayInCell(2026, 8, TCellPos{0, 1}), -5); // Sunday before Saturday the 1st
        QCOMPARE(DayInCell(2026, 8, TCellPos{2, 6}), 32); // the Tuesday after the 31st
        QCOMPARE(DayInCell(2026, 2, TCellPos{0, 5}), 29); // the row after a 28-day February
    }

    // Weeks that begin on Saturday or Monday: the 1st moves to its column
    // and rows break on the new first day, both ways round.
    void weekStarts_data() {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("Saturday first: Sat 1 Aug 2026 opens the page")
            << 7 << 2026 << 8 << 1 << 0 << 1;
        QTest::newRow("Saturday first: Fri 7 Aug ends row 1") << 7 << 2026 << 8 << 7 << 6 << 1;
        QTest::newRow("Saturday first: Sat 8 Aug opens row 2") << 7 << 2026 << 8 << 8 << 0 << 2;
        QTest::newRow("Monday first: Sun 1 Feb 2026 is the last column")
            << 2 << 2026 << 2 << 1 << 6 << 1;
        QTest::newRow("Monday first: Mon 2 Feb opens row 2") << 2 << 2026 << 2 << 2 << 0 << 2;
        QTest::newRow("Monday first: 28 Feb in row 5") << 2 << 2026 << 2 << 28 << 5 << 5;
        QTest::newRow("Sunday first as before") << 1 << 2026 << 12 << 13 << 0 << 3;
    }
    void weekStarts() {
        QFETCH(int, firstDay);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, col);
        QFETCH(int, row);
        QCOMPARE(DayCellOf(year, month, day, firstDay), (TCellPos{col, row}));
        QCOMPARE(DayInCell(year, month, TCellPos{col, row}, firstDay), day);
        QCOMPARE(WeekdayOfColumn(col, firstDay), DayOfWeek(year, month, day));
    }
};

QTEST_APPLESS_MAIN(TestMonthPage)
#include "test_MonthPage.moc"
