// Announced month starts in the calendar: the announced month begins where
// it was announced, its neighbours give way only as far as they must, and
// every day is still told once, in months of 29 or 30 days.
//
// The calculated months around Ramadhan 1445, with no correction:
//   Jumada Al-Thani 2023-12-13 (30)  Rajab 2024-01-12 (29)  Sha'ban 2024-02-10 (30)
//   Ramadhan 2024-03-11 (29)  Shawwal 2024-04-09 (30)  Dhu Al-Qi'da 2024-05-09 (30)
//   Dhu Al-Hijjah 2024-06-08 (29)
#include "CalendarSequence.h"
#include "CorrectionRows.h"
#include "engine/CalculatedMethod.h"
#include "engine/HijriCalendar.h"
#include "engine/HolyDays.h"

#include <QtTest>
#include <map>

namespace {

using TStarts = std::vector<TMonthStart>;
// Hijri year and month -> the first day expected where it differs from the
// calculated one.
using TMoved = std::map<std::pair<int, int>, TDatePack>;

TMonthStart Start(int Year, int Month, int GYear, int GMonth, int GDay) {
    return {Year, Month, TDatePack{GDay, GMonth, GYear}};
}

int64_t Number(const TDatePack& D) {
    return DayNumber(D.Year, D.Month, D.Day);
}

TDatePack FirstDay(const THijriCalendar& Calendar, int Year, int Month) {
    TDatePack first;
    Calendar.FirstDayOf(Year, Month, first);
    return first;
}

} // namespace

Q_DECLARE_METATYPE(TStarts)
Q_DECLARE_METATYPE(TMoved)

class TestMonthStarts : public QObject {
    Q_OBJECT
private slots:
    void announcements_data() {
        QTest::addColumn<TStarts>("starts");
        QTest::addColumn<int>("refused");
        QTest::addColumn<TMoved>("moved");
        QTest::newRow("none") << TStarts{} << 0 << TMoved{};
        // Sha'ban becomes 29 days, Ramadhan 30: both fit, nothing else moves.
        QTest::newRow("Ramadhan a day before the method")
            << TStarts{Start(1445, 9, 2024, 3, 10)} << 0 << TMoved{{{1445, 9}, {10, 3, 2024}}};
        // Ramadhan becomes 30 days, Shawwal 29.
        QTest::newRow("Shawwal a day after the method")
            << TStarts{Start(1445, 10, 2024, 4, 10)} << 0 << TMoved{{{1445, 10}, {10, 4, 2024}}};
        // Sha'ban would have 31 days: it begins a day later (Rajab takes
        // 30); Ramadhan would have 28: Shawwal begins a day later (29).
        QTest::newRow("Ramadhan a day after: both neighbours give way")
            << TStarts{Start(1445, 9, 2024, 3, 12)} << 0
            << TMoved{{{1445, 8}, {11, 2, 2024}},
                      {{1445, 9}, {12, 3, 2024}},
                      {{1445, 10}, {10, 4, 2024}}};
        QTest::newRow("two in a row")
            << TStarts{Start(1445, 9, 2024, 3, 12), Start(1445, 10, 2024, 4, 10)} << 0
            << TMoved{{{1445, 8}, {11, 2, 2024}},
                      {{1445, 9}, {12, 3, 2024}},
                      {{1445, 10}, {10, 4, 2024}}};
        // Two days late: Rajab and Jumada Al-Thani give way a day each
        // before it; between the two announcements Ramadhan takes what
        // both ends allow.
        QTest::newRow("two days late, then one, the reaches meet")
            << TStarts{Start(1445, 8, 2024, 2, 12), Start(1445, 10, 2024, 4, 10)} << 0
            << TMoved{{{1445, 6}, {14, 12, 2023}},
                      {{1445, 7}, {13, 1, 2024}},
                      {{1445, 8}, {12, 2, 2024}},
                      {{1445, 9}, {12, 3, 2024}},
                      {{1445, 10}, {10, 4, 2024}}};
        // Ramadhan would have 31 days: the second is refused, the first stands.
        QTest::newRow("one that cannot fit is refused")
            << TStarts{Start(1445, 9, 2024, 3, 12), Start(1445, 10, 2024, 4, 12)} << 1
            << TMoved{{{1445, 8}, {11, 2, 2024}},
                      {{1445, 9}, {12, 3, 2024}},
                      {{1445, 10}, {10, 4, 2024}}};
        QTest::newRow("one far from the method is refused")
            << TStarts{Start(1445, 9, 2024, 3, 20)} << 1 << TMoved{};
        QTest::newRow("the same month twice: the later entry counts")
            << TStarts{Start(1445, 9, 2024, 3, 12), Start(1445, 9, 2024, 3, 10)} << 0
            << TMoved{{{1445, 9}, {10, 3, 2024}}};
        // Ramadhan 1300 began on 1883-07-06 (29 days) by the method, Dhu
        // Al-Qi'da on 09-03 (29): a day earlier Shawwal leaves Ramadhan 28
        // days and itself 31, so both give way.
        QTest::newRow("one in the past") << TStarts{Start(1300, 10, 1883, 8, 3)} << 0
                                         << TMoved{{{1300, 9}, {5, 7, 1883}},
                                                   {{1300, 10}, {3, 8, 1883}},
                                                   {{1300, 11}, {2, 9, 1883}}};
    }

    // Against the calendar without announcements: the announced months
    // begin where announced, the months listed move, every other month of
    // the years around stays, and every day of them is told once.
    void announcements() {
        QFETCH(TStarts, starts);
        QFETCH(int, refused);
        QFETCH(TMoved, moved);
        THijriCalendar const plain;
        THijriCalendar const calendar(CalculatedMonths(), 0, starts);
        QCOMPARE(static_cast<int>(calendar.Refused().size()), refused);
        for (auto const& refusal : calendar.Refused())
            QVERIFY(!refusal.Check.Reason.empty());
        auto const year = starts.empty() ? 1445 : starts.front().Year;
        for (int y = year - 1; y <= year + 1; ++y)
            for (int m = 1; m <= 12; ++m) {
                auto const expected =
                    moved.count({y, m}) ? moved.at({y, m}) : FirstDay(plain, y, m);
                if (FirstDay(calendar, y, m) != expected)
                    QFAIL(qPrintable(QString("%1-%2 begins on %3, not %4")
                                         .arg(y)
                                         .arg(m)
                                         .arg(DateText(FirstDay(calendar, y, m)))
                                         .arg(DateText(expected))));
            }
        CheckSequence(calendar, Number(FirstDay(calendar, year - 1, 1)),
                      Number(FirstDay(calendar, year + 2, 1)) - 1);
    }

    // The correction moves the months nobody announced; an announced start
    // stays where it was announced, whatever the correction.
    void correctionLeavesAnnouncedStarts_data() { AddCorrectionRows(); }
    void correctionLeavesAnnouncedStarts() {
        QFETCH(int, correction);
        TStarts const starts{Start(1445, 9, 2024, 3, 11)};
        THijriCalendar const calendar(CalculatedMonths(), correction, starts);
        QVERIFY(calendar.Refused().empty());
        QCOMPARE(FirstDay(calendar, 1445, 9), (TDatePack{11, 3, 2024}));
        THijriCalendar const corrected(CalculatedMonths(), correction);
        QCOMPARE(FirstDay(calendar, 1444, 9), FirstDay(corrected, 1444, 9));
        QCOMPARE(FirstDay(calendar, 1446, 9), FirstDay(corrected, 1446, 9));
        CheckSequence(calendar, Number(FirstDay(calendar, 1445, 1)),
                      Number(FirstDay(calendar, 1446, 12)));
    }

    // Days from the 30th of the last announced month on are predictions;
    // without announcements nothing is.
    void predictionsFollowTheLastAnnouncement() {
        THijriCalendar const plain;
        THijriDay day;
        plain.DayOf({1, 1, 2100}, day);
        QVERIFY(!day.Approximate);

        THijriCalendar const calendar(CalculatedMonths(), 0,
                                      {Start(1445, 8, 2024, 2, 10), Start(1445, 9, 2024, 3, 11)});
        auto const told = [&](const TDatePack& Gregorian) {
            THijriDay result;
            calendar.DayOf(Gregorian, result);
            return result;
        };
        QVERIFY(!told({10, 2, 2024}).Approximate); // an earlier announced month
        QVERIFY(!told({1, 1, 2000}).Approximate);  // the past before any announcement
        QVERIFY(told({11, 3, 2024}).Announced);
        QVERIFY(!told({8, 4, 2024}).Approximate); // 29 Ramadhan: seen
        QVERIFY(told({9, 4, 2024}).Approximate);  // the 30th or 1 Shawwal: not yet
        QVERIFY(told({1, 1, 2100}).Approximate);
        QVERIFY(!told({9, 4, 2024}).Announced);

        // A predicted holy day is marked so.
        std::vector<THolyDay> days;
        QCOMPARE(HolyDaysOfHijriYear(calendar, 1445, days), TConversionStatus::Converted);
        for (auto const& holyDay : days)
            QCOMPARE(holyDay.Approximate, Number(holyDay.LastGregorian) >= Number({9, 4, 2024}));
    }

    // The checks the program uses before it keeps an announcement.
    void checks_data() {
        QTest::addColumn<TMonthStart>("start");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reason");
        auto const row = [](const char* Name, TMonthStart Start, TStartVerdict Verdict,
                            const char* Reason) {
            QTest::newRow(Name) << Start << int(Verdict) << QString(Reason);
        };
        row("fits", Start(1445, 10, 2024, 4, 10), TStartVerdict::Accepted, "");
        row("month 13", Start(1445, 13, 2024, 4, 9), TStartVerdict::NotAMonth,
            "1445-13 is not a Hijri month");
        row("30 February", Start(1445, 9, 2024, 2, 30), TStartVerdict::NotADate,
            "2024-02-30 is not a date");
        row("past the calendar", Start(9999, 1, 9999, 1, 1), TStartVerdict::OutOfRange,
            "outside the calendar");
        row("four days off", Start(1445, 10, 2024, 4, 13), TStartVerdict::TooFar,
            "Shawwal 1445 begins on 2024-04-09 by the Calculated method: an announced first day "
            "may differ from it by at most 3 days, not 4");
        // Ramadhan is announced for 2024-03-12 below.
        row("leaves Ramadhan 31 days", Start(1445, 10, 2024, 4, 12), TStartVerdict::DoesNotFit,
            "Ramadhan 1445 would have 31 days");
        row("leaves Ramadhan 28 days", Start(1445, 10, 2024, 4, 9), TStartVerdict::DoesNotFit,
            "Ramadhan 1445 would have 28 days");
        row("two months too short", Start(1445, 11, 2024, 5, 8), TStartVerdict::DoesNotFit,
            "the 2 months from Ramadhan 1445 would have 57 days; they have 58 to 60");
    }
    void checks() {
        QFETCH(TMonthStart, start);
        QFETCH(int, verdict);
        QFETCH(QString, reason);
        std::vector<TMonthStart> starts{Start(1445, 9, 2024, 3, 12)};
        auto const check = AddMonthStart(CalculatedMonths(), starts, start);
        QCOMPARE(int(check.Verdict), verdict);
        QVERIFY2(QString::fromStdString(check.Reason).contains(reason), check.Reason.c_str());
        QCOMPARE(check.Accepted(), std::find(starts.begin(), starts.end(), start) != starts.end());
    }

    // The answers of month after month walk with the user's sky: a start
    // that continues an announced month, 29 or 30 days on, may lie up to 5
    // days from the method's, one beside no announced month only 3.
    void continuedStartsMayLieFurther() {
        auto const& months = CalculatedMonths();
        auto const own = [&](THijriMonth Month) { return months.FirstDay(Month); };
        auto month = HijriMonthNumber(1445, 9);
        TStarts starts;
        auto const at = [&](THijriMonth Month, int64_t Day) {
            auto const ym = HijriYearMonth(Month);
            return TMonthStart{ym.Year, ym.Month, DateFromDayNumber(Day)};
        };
        QVERIFY(AddMonthStart(months, starts, at(month, own(month) + 3)).Accepted());
        // Every month 30 days on: each month the method gives 29 days takes
        // the next start a day further from it.
        TStartCheck refused;
        for (int step = 0; step < 24 && refused.Accepted(); ++step) {
            auto const next = at(month + 1, Number(starts.back().FirstDay) + 30);
            auto const shift = Number(next.FirstDay) - own(month + 1);
            auto const check = AddMonthStart(months, starts, next);
            QCOMPARE(check.Accepted(), shift <= MaxContinuedShift);
            refused = check;
            ++month;
        }
        QCOMPARE(refused.Verdict, TStartVerdict::TooFar);
        QCOMPARE(refused.Limit, MaxContinuedShift);
        QCOMPARE(refused.Days, MaxContinuedShift + 1);
        // 4 days off beside no announced month.
        auto const alone = CheckMonthStart(months, {}, at(month + 3, own(month + 3) + 4));
        QCOMPARE(alone.Verdict, TStartVerdict::TooFar);
        QCOMPARE(alone.Limit, MaxAnnouncedShift);

        // Entered later month first, then the month it continues, 4 days
        // off: the calendar made from the stored starts, which goes through
        // them in month order, keeps both, as their entry did.
        TStarts stored;
        auto const ramadhan = HijriMonthNumber(1445, 9);
        QVERIFY(AddMonthStart(months, stored, at(ramadhan, own(ramadhan) + 3)).Accepted());
        auto const shaban = at(ramadhan - 1, own(ramadhan) + 3 - 29);
        QCOMPARE(Number(shaban.FirstDay) - own(ramadhan - 1), 4);
        QVERIFY(AddMonthStart(months, stored, shaban).Accepted());
        THijriCalendar const calendar(months, 0, stored);
        QVERIFY(calendar.Refused().empty());
        QCOMPARE(FirstDay(calendar, 1445, 8), shaban.FirstDay);

        // Two months in a row 4 days off, 30 days apart, and no start before
        // them (the one their run began at withdrawn): each continues the
        // other, so both stand. A third, 7 days off, leaves them standing
        // and is itself refused.
        auto const shawwal = HijriMonthNumber(1445, 10);
        auto const first = at(shawwal, own(shawwal) + 4);
        auto const second = at(shawwal + 1, Number(first.FirstDay) + 30);
        auto const secondShift = Number(second.FirstDay) - own(shawwal + 1);
        QVERIFY(secondShift > MaxAnnouncedShift && secondShift <= MaxContinuedShift);
        QCOMPARE(CheckMonthStart(months, {}, first).Verdict, TStartVerdict::TooFar);
        auto const third = at(shawwal + 2, own(shawwal + 2) + 7);
        THijriCalendar const pair(months, 0, {third, second, first});
        QCOMPARE(pair.Starts(), (TStarts{first, second}));
        QCOMPARE(pair.Refused().size(), std::size_t(1));
        QCOMPARE(pair.Refused().front().Start, third);
        QCOMPARE(FirstDay(pair, 1445, 10), first.FirstDay);
        QCOMPARE(FirstDay(pair, 1445, 11), second.FirstDay);
        // Alone, each is too far.
        QCOMPARE(THijriCalendar(months, 0, {second}).Refused().size(), std::size_t(1));
    }

    void addingReplacesTheMonthAndRemovingTakesItOut() {
        std::vector<TMonthStart> starts;
        QVERIFY(AddMonthStart(CalculatedMonths(), starts, Start(1445, 10, 2024, 4, 9)).Accepted());
        QVERIFY(AddMonthStart(CalculatedMonths(), starts, Start(1445, 9, 2024, 3, 11)).Accepted());
        QVERIFY(AddMonthStart(CalculatedMonths(), starts, Start(1445, 9, 2024, 3, 10)).Accepted());
        QCOMPARE(starts, (std::vector<TMonthStart>{Start(1445, 9, 2024, 3, 10),
                                                   Start(1445, 10, 2024, 4, 9)}));
        QVERIFY(RemoveMonthStart(starts, 1445, 9));
        QVERIFY(!RemoveMonthStart(starts, 1445, 9));
        QCOMPARE(starts, std::vector<TMonthStart>{Start(1445, 10, 2024, 4, 9)});
    }
};

QTEST_APPLESS_MAIN(TestMonthStarts)
#include "test_MonthStarts.moc"
