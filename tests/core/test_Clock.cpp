#include "core/Clock.h"

#include <QTest>

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        SetClockSource({});
        qunsetenv(NowVariable);
    }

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

    // The tests' fixed start: the clock begins at the moment given and runs
    // on; anything else leaves the system clock.
    void startFromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("start"); // invalid: the system clock
        QTest::newRow("minutes") << QByteArray("2026-02-16 19:29")
                                 << QDateTime(QDate(2026, 2, 16), QTime(19, 29));
        QTest::newRow("seconds") << QByteArray(" 2026-02-16 19:29:50 ")
                                 << QDateTime(QDate(2026, 2, 16), QTime(19, 29, 50));
        QTest::newRow("a date alone") << QByteArray("2026-02-16") << QDateTime();
        QTest::newRow("no such day") << QByteArray("2026-02-30 19:29") << QDateTime();
        QTest::newRow("empty") << QByteArray() << QDateTime();
    }
    void startFromTheEnvironment() {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, start);
        if (!value.isEmpty())
            qputenv(NowVariable, value);
        QCOMPARE(UseClockFromEnvironment(), start.isValid());
        auto const first = CurrentDateTime();
        if (!start.isValid()) {
            QVERIFY(qAbs(first.secsTo(QDateTime::currentDateTime())) < 5);
            return;
        }
        QVERIFY(first >= start && first < start.addSecs(5));
        QTest::qSleep(20);
        QVERIFY(CurrentDateTime() > first);
    }
};

QTEST_APPLESS_MAIN(TestClock)
#include "test_Clock.moc"
