#include "sunset/LocalTime.h"

#include <QTest>

// Every case runs twice: in the named zone, and in the system's local time
// with TZ naming the same zone, the path a TZ that Qt cannot name takes.
class TestLocalTime : public QObject {
    Q_OBJECT

    QByteArray SavedTz;

    static void addZoneRows(const char* Name, const QByteArray& Zone, QDate Date, QTime Time,
                            const QDateTime& Expected) {
        QTest::addRow("%s, named zone", Name) << Zone << true << Date << Time << Expected;
        QTest::addRow("%s, local time", Name) << Zone << false << Date << Time << Expected;
    }
    static void addColumns() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDateTime>("expected");
    }
    // The zone the row reads its clock in; sets TZ for the local-time rows.
    QTimeZone rowZone() {
        QFETCH(QByteArray, zone);
        QFETCH(bool, named);
        qputenv("TZ", zone);
        return named ? QTimeZone(zone) : QTimeZone();
    }

private slots:
    void initTestCase() { SavedTz = qgetenv("TZ"); }
    void cleanup() {
        if (SavedTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", SavedTz);
    }

    void localMoment_data() {
        addColumns();
        auto const utc = [](int Day, int Month, int Hour, int Minute) {
            return QDateTime(QDate(2024, Month, Day), QTime(Hour, Minute), Qt::UTC);
        };
        addZoneRows("summer time", "Europe/London", QDate(2024, 6, 21), QTime(19, 30),
                    utc(21, 6, 18, 30));
        // Qt has no moment for a clock time the change skips.
        addZoneRows("inside the spring gap", "Europe/London", QDate(2024, 3, 31), QTime(1, 30),
                    utc(31, 3, 1, 30));
        addZoneRows("east of Greenwich", "Asia/Jakarta", QDate(2024, 12, 21), QTime(19, 30),
                    utc(21, 12, 12, 30));
    }
    void localMoment() {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QDateTime, expected);
        auto const zone = rowZone();
        auto const moment = LocalMoment(date, time, zone);
        QVERIFY(moment.isValid());
        QCOMPARE(moment.toUTC(), expected);
        QCOMPARE(ZoneOfMoment(moment), zone);
    }

    void startOfLocalDay_data() {
        addColumns();
        addZoneRows("ordinary day", "Asia/Riyadh", QDate(2024, 3, 10), QTime(),
                    QDateTime(QDate(2024, 3, 9), QTime(21, 0), Qt::UTC));
        // Chile moves its clocks at midnight: the day starts at 01:00.
        addZoneRows("midnight skipped", "America/Santiago", QDate(2024, 9, 8), QTime(),
                    QDateTime(QDate(2024, 9, 8), QTime(4, 0), Qt::UTC));
    }
    void startOfLocalDay() {
        QFETCH(QDate, date);
        QFETCH(QDateTime, expected);
        auto const zone = rowZone();
        QCOMPARE(StartOfLocalDay(date, zone).toUTC(), expected);
    }

    void zoneOfMoment() {
        auto const riyadh = QTimeZone("Asia/Riyadh");
        QCOMPARE(ZoneOfMoment(QDateTime(QDate(2024, 1, 1), QTime(12, 0), riyadh)), riyadh);
        QCOMPARE(ZoneOfMoment(QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC)),
                 QTimeZone::utc());
        QVERIFY(!ZoneOfMoment(QDateTime(QDate(2024, 1, 1), QTime(12, 0))).isValid());
    }
};

QTEST_APPLESS_MAIN(TestLocalTime)
#include "test_LocalTime.moc"
