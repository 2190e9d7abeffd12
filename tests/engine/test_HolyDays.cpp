// The holy days and the Sunnah fasting days of a Hijri year, as the calendar
// tells them.
#include "engine/CalculatedMethod.h"
#include "engine/FastingDays.h"
#include "engine/HijriEvents.h"
#include "engine/HolyDays.h"
#include "engine/MonthPage.h"

#include <QtTest>

class TestHolyDays : public QObject {
    Q_OBJECT
private slots:
    void fastingDays_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("weekday");  // 1 = Sunday
        QTest::addColumn<QString>("fast"); // empty: none
        QTest::newRow("a Monday") << 2 << 2 << 2 << "Monday";
        QTest::newRow("a Thursday") << 2 << 5 << 5 << "Thursday";
        QTest::newRow("a Tuesday") << 2 << 6 << 3 << "";
        QTest::newRow("the 13th") << 4 << 13 << 3 << "The White Days";
        QTest::newRow("the 15th on a Monday") << 4 << 15 << 2 << "The White Days";
        QTest::newRow("the 16th") << 4 << 16 << 1 << "";
        QTest::newRow("9 Muharram") << 1 << 9 << 7 << "Tasu'a and Ashura";
        QTest::newRow("10 Muharram on a Thursday") << 1 << 10 << 5 << "Tasu'a and Ashura";
        QTest::newRow("9 Dhu Al-Hijjah on a Monday") << 12 << 9 << 2 << "The Day of Arafah";
        // Tasu'a and Ashura belong to Muharram only, so the 9th of Safar, on a Wednesday, matches
        // nothing.
        QTest::newRow("9 Safar is no Tasu'a") << 2 << 9 << 4 << "";
        // Days on which fasting is forbidden, or the month of the obligatory fast.
        QTest::newRow("Eid-ul-Fitr on a Monday") << 10 << 1 << 2 << "";
        QTest::newRow("Eid-ul-Adha on a Thursday") << 12 << 10 << 5 << "";
        QTest::newRow("13 Dhu Al-Hijjah, a day of Tashriq") << 12 << 13 << 3 << "";
        // Once the days of Tashriq are over, the White Days apply again, so the 14th of Dhu
        // Al-Hijjah counts.
        QTest::newRow("14 Dhu Al-Hijjah") << 12 << 14 << 4 << "The White Days";
        QTest::newRow("a Monday of Ramadhan") << 9 << 5 << 2 << "";
        // The day after Eid-ul-Fitr is again an ordinary Monday fast.
        QTest::newRow("2 Shawwal, a Monday") << 10 << 2 << 2 << "Monday";
    }
    void fastingDays() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, weekday);
        QFETCH(QString, fast);
        // The weekday is passed in apart from the date, so a row can pair any Hijri day with any
        // weekday; the year is fixed at 1446.
        auto const row = FindFastingDay(TDatePack{day, month, 1446}, weekday);
        // A day with no fast becomes a null QString, which compares equal to the empty strings in
        // the fast column.
        QCOMPARE(row == NoFastingDay ? QString()
                                     : QString::fromUtf8(FastingDays[std::size_t(row)].Name),
                 fast);
    }

    // Every day of a year is on the holy-day or fasting list exactly when the
    // table puts it on a row, and consecutive days of one row are one run.
    void daysOfTheYearFollowTheTables_data() {
        QTest::addColumn<bool>("fasting");
        QTest::newRow("holy days") << false;
        QTest::newRow("fasting days") << true;
    }
    void daysOfTheYearFollowTheTables() {
        QFETCH(bool, fasting);
        // The calendar is built from the calculated months with a correction of 1.
        THijriCalendar const calendar(CalculatedMonths(), 1);
        std::vector<THolyDay> days;
        auto const status = fasting ? FastingDaysOfHijriYear(calendar, 1446, days)
                                    : HolyDaysOfHijriYear(calendar, 1446, days);
        QCOMPARE(status, TConversionStatus::Converted);
        TDatePack first;
        TDatePack next;
        // The year runs from 1 Muharram 1446 up to, but not including, 1 Muharram 1447, and the
        // loop walks it one Gregorian day number at a time.
        calendar.FirstDayOf(1446, 1, first);
        calendar.FirstDayOf(1447, 1, next);
        // This is the index of the first run not yet ended. It only moves forward, so the returned
        // days must be in Gregorian order.
        std::size_t run = 0;
        for (auto number = DayNumber(first.Year, first.Month, first.Day);
             number < DayNumber(next.Year, next.Month, next.Day); ++number) {
            auto const g = DateFromDayNumber(number);
            THijriDay day;
            calendar.DayOf(g, day);
            auto const row = fasting ? FindFastingDay(day.Hijri, DayOfWeek(g.Year, g.Month, g.Day))
                                     : FindHijriEvent(day.Hijri.Month, day.Hijri.Day);
            // Skip the runs whose last day comes before the current day.
            while (run < days.size() &&
                   DayNumber(days[run].LastGregorian.Year, days[run].LastGregorian.Month,
                             days[run].LastGregorian.Day) < number)
                ++run;
            // The current day is in a run when that run has not ended and has already begun; a gap
            // between runs gives false.
            auto const inRun =
                run < days.size() &&
                DayNumber(days[run].FirstGregorian.Year, days[run].FirstGregorian.Month,
                          days[run].FirstGregorian.Day) <= number;
            QCOMPARE(inRun, row >= 0);
            if (inRun)
                QCOMPARE(days[run].Event, row);
        }
        // A year outside the calendar reports OutOfRange and leaves the list empty, even though it
        // held the 1446 days just before.
        QCOMPARE(HolyDaysOfHijriYear(calendar, 9999, days), TConversionStatus::OutOfRange);
        QVERIFY(days.empty());
    }
};

QTEST_APPLESS_MAIN(TestHolyDays)
#include "test_HolyDays.moc"
