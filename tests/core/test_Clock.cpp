#include "core/Clock.h"

#include <QTest>

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetClockSource({}); }

    // Today is the clock's calendar day whatever the time of day: a date
    // taken from a fractional day count goes wrong just before midnight and
    // on days before the count's origin.
    void currentDatePack_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<int>>("expected"); // day, month, year
        QTest::newRow("leap day, last millisecond")
            << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)) << QList<int>{29, 2, 2024};
        QTest::newRow("midnight") << QDateTime(QDate(2025, 1, 1), QTime(0, 0))
                                  << QList<int>{1, 1, 2025};
        QTest::newRow("before 30 December 1899, late in the day")
            << QDateTime(QDate(1899, 12, 29), QTime(18, 0)) << QList<int>{29, 12, 1899};
        QTest::newRow("first day of year 1")
            << QDateTime(QDate(1, 1, 1), QTime(12, 0)) << QList<int>{1, 1, 1};
        QTest::newRow("before year 1 is the empty date")
            << QDateTime(QDate(-1, 12, 31), QTime(12, 0)) << QList<int>{0, 0, 0};
    }
    void currentDatePack() {
        QFETCH(QDateTime, now);
        QFETCH(QList<int>, expected);
        SetClockSource([now] { return now; });
        QCOMPARE(CurrentDatePack(), (TDatePack{expected[0], expected[1], expected[2]}));
    }
};

QTEST_APPLESS_MAIN(TestClock)
#include "test_Clock.moc"
