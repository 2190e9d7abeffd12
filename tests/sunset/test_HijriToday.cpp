/*
 * Tests when the Hijri day changes and which Gregorian date counts as today, checked against
 * SunsetOn. The tests expect HijriDayChangeOn to give a date's sunset, 19:30 that evening for no
 * place, polar day or night and a grazing Sun, or the next midnight when sunset falls after it.
 * HijriTodayAt gives a moment's date and its next change. Some tests set TZ, so cleanup restores
 * the saved value after each one.
 */
#include "sunset/HijriToday.h"
#include "sunset/Sunset.h"

#include <QTest>

// Registers the optional place so QTest can carry it as a data column; an empty optional is the
// no-place case.
Q_DECLARE_METATYPE(std::optional<TPlace>)

namespace {

auto const Mecca = std::optional(TPlace{21.4225, 39.8262});
auto const Reykjavik = std::optional(TPlace{64.1466, -21.9426});
auto const Tromso = std::optional(TPlace{69.6492, 18.9553});
auto const Longyearbyen = std::optional(TPlace{78.2232, 15.6267});
auto const McMurdo = std::optional(TPlace{-77.85, 166.6667});
auto const NoPlace = std::optional<TPlace>();

// Which rule the expected change follows: the sunset itself, 19:30 that evening, or the first
// moment of the next day.
enum class TChange { Sunset, Evening, Midnight };

} // namespace
// Outside the anonymous namespace, since the macro specializes a Qt template that must sit in the
// global namespace.
Q_DECLARE_METATYPE(TChange)

class TestHijriToday : public QObject {
    Q_OBJECT

    QByteArray SavedTz;

private slots:
    void initTestCase() { SavedTz = qgetenv("TZ"); }
    // Runs after each test function; a null value means TZ was unset before, so it is unset again
    // rather than set to empty.
    void cleanup() {
        if (SavedTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", SavedTz);
    }

    void dayChangeOn_data() {
        QTest::addColumn<std::optional<TPlace>>("place");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<TChange>("expected");
        QTest::newRow("Mecca, sunset")
            << Mecca << QByteArray("Asia/Riyadh") << QDate(2024, 3, 10) << TChange::Sunset;
        QTest::newRow("London, the day clocks go forward")
            << std::optional(TPlace{51.5074, -0.1278}) << QByteArray("Europe/London")
            << QDate(2024, 3, 31) << TChange::Sunset;
        QTest::newRow("no place: 19:30")
            << NoPlace << QByteArray("Asia/Riyadh") << QDate(2024, 3, 10) << TChange::Evening;
        QTest::newRow("midnight sun: 19:30")
            << Tromso << QByteArray("Europe/Oslo") << QDate(2024, 6, 21) << TChange::Evening;
        QTest::newRow("polar night: 19:30")
            << Tromso << QByteArray("Europe/Oslo") << QDate(2024, 12, 21) << TChange::Evening;
        QTest::newRow("the Sun grazing: 19:30") << Longyearbyen << QByteArray("Arctic/Longyearbyen")
                                                << QDate(2025, 8, 24) << TChange::Evening;
        // The Sun sets at 00:03 the next day: the date has moved on first.
        QTest::newRow("sunset after midnight: at midnight")
            << Reykjavik << QByteArray("Atlantic/Reykjavik") << QDate(2024, 6, 21)
            << TChange::Midnight;
    }
    void dayChangeOn() {
        QFETCH(std::optional<TPlace>, place);
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(TChange, expected);
        auto const timeZone = QTimeZone(zone);
        auto const change = HijriDayChangeOn(date, place, timeZone);
        switch (expected) {
        case TChange::Sunset: {
            // Sunset rows all carry a place; the sunset must exist and fall on the asked date
            // before the change can equal it.
            auto const sunset = SunsetOn(date, *place, timeZone);
            QVERIFY(sunset);
            QCOMPARE(sunset->date(), date);
            QCOMPARE(change, *sunset);
            break;
        }
        case TChange::Evening:
            // 19:30 in the row's zone, e.g. 2024-03-10 19:30 Riyadh time for the no-place row.
            QCOMPARE(change, QDateTime(date, QTime(19, 30), timeZone));
            break;
        case TChange::Midnight:
            // Reykjavik on 2024-06-21: the Sun sets at 00:03 on the 22nd, so the change is the
            // 22nd's first moment.
            QCOMPARE(change, date.addDays(1).startOfDay(timeZone));
            break;
        }
        // QDateTime equality compares instants only, so the zone is checked on its own.
        QCOMPARE(change.timeZone(), timeZone);
    }

    // The eve of 1 Ramadan 1445 in Mecca: the day from sunset moves on at
    // sunset and then holds through midnight; without it, only midnight counts.
    void todayAroundSunset_data() {
        QTest::addColumn<bool>("fromSunset");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<QDateTime>("nextChange");
        auto const zone = QTimeZone("Asia/Riyadh");
        auto const eve = QDate(2024, 3, 10);
        auto const day = eve.addDays(1);
        auto const sunset = *SunsetOn(eve, *Mecca, zone);
        auto const nextSunset = *SunsetOn(day, *Mecca, zone);
        auto const midnight = day.startOfDay(zone);
        // Guards the data: the rows assume sunset falls in the eve's evening, before midnight.
        QCOMPARE(sunset.time().hour(), 18);
        QTest::newRow("on, afternoon")
            << true << QDateTime(eve, QTime(15, 0), zone) << eve << sunset;
        QTest::newRow("on, just before sunset") << true << sunset.addSecs(-1) << eve << sunset;
        // The change is inclusive: sunset itself already counts as the next day, and the next
        // change becomes the following sunset.
        QTest::newRow("on, at sunset") << true << sunset << day << nextSunset;
        QTest::newRow("on, just after sunset") << true << sunset.addSecs(1) << day << nextSunset;
        QTest::newRow("on, past midnight") << true << midnight.addSecs(1) << day << nextSunset;
        QTest::newRow("on, next sunset")
            << true << nextSunset << day.addDays(1) << *SunsetOn(day.addDays(1), *Mecca, zone);
        // With the option off, sunset changes nothing and the next change is the coming midnight.
        QTest::newRow("off, at sunset") << false << sunset << eve << midnight;
        QTest::newRow("off, last second") << false << midnight.addSecs(-1) << eve << midnight;
        QTest::newRow("off, midnight")
            << false << midnight << day << day.addDays(1).startOfDay(zone);
    }
    void todayAroundSunset() {
        QFETCH(bool, fromSunset);
        QFETCH(QDateTime, moment);
        QFETCH(QDate, expected);
        QFETCH(QDateTime, nextChange);
        auto const today = HijriTodayAt(moment, fromSunset, Mecca);
        QCOMPARE(today.Gregorian, expected);
        QCOMPARE(today.NextChange, nextChange);
    }

    // Never a wrong day: following the changes from one to the next over
    // two years, each moves "today" on by exactly one date, the moment
    // before it still gives the date before, and each is later than the
    // last. Polar days and nights, the days the Sun grazes the horizon,
    // sunsets after midnight and clock changes are all on the way.
    void followTheChanges_data() {
        QTest::addColumn<std::optional<TPlace>>("place");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("fromSunset");
        QTest::addColumn<bool>("localTime"); // the zone through TZ, moments in local time
        QTest::newRow("Mecca") << Mecca << QByteArray("Asia/Riyadh") << true << false;
        QTest::newRow("Reykjavik")
            << Reykjavik << QByteArray("Atlantic/Reykjavik") << true << false;
        QTest::newRow("Tromso") << Tromso << QByteArray("Europe/Oslo") << true << false;
        QTest::newRow("Longyearbyen")
            << Longyearbyen << QByteArray("Arctic/Longyearbyen") << true << false;
        QTest::newRow("McMurdo") << McMurdo << QByteArray("Antarctica/McMurdo") << true << false;
        QTest::newRow("Tromso, local time") << Tromso << QByteArray("Europe/Oslo") << true << true;
        QTest::newRow("no place") << NoPlace << QByteArray("Europe/London") << true << false;
        QTest::newRow("option off") << Tromso << QByteArray("Europe/Oslo") << false << false;
    }
    void followTheChanges() {
        QFETCH(std::optional<TPlace>, place);
        QFETCH(QByteArray, zone);
        QFETCH(bool, fromSunset);
        QFETCH(bool, localTime);
        qputenv("TZ", zone);
        auto const timeZone = localTime ? QTimeZone() : QTimeZone(zone);
        auto const first = QDate(2024, 1, 1);
        // At midnight of 1 January 2024 with the option on, the day already moved at the previous
        // sunset and holds through midnight, so today is still 1 January.
        auto moment = StartOfLocalDay(first, timeZone);
        auto today = HijriTodayAt(moment, fromSunset, place);
        QCOMPARE(today.Gregorian, first);
        // Runs until today reaches 1 January 2026: 731 changes, as 2024 has 366 days.
        while (today.Gregorian.year() < 2026) {
            // The current moment as ISO text, printed when a check fails to show where the walk
            // stopped.
            auto const where = moment.toString(Qt::ISODate).toLocal8Bit();
            QVERIFY2(today.NextChange > moment, where.constData());
            // ZoneOfMoment must give back the zone in use: the named zone, or the default
            // QTimeZone for the local-time row.
            QCOMPARE(ZoneOfMoment(today.NextChange), timeZone);
            // One millisecond before the change still gives the old date, so no moment between
            // changes is skipped.
            QCOMPARE(HijriTodayAt(today.NextChange.addMSecs(-1), fromSunset, place).Gregorian,
                     today.Gregorian);
            moment = today.NextChange;
            auto const next = HijriTodayAt(moment, fromSunset, place);
            // Exactly one date forward: a missed or doubled change, at a clock change or a polar
            // season, would fail here.
            QVERIFY2(next.Gregorian == today.Gregorian.addDays(1), where.constData());
            today = next;
        }
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestHijriToday)
#include "test_HijriToday.moc"
