// The calculated method's months against the conversion they are built
// from, over every day the conversion accepts.
#include "engine/CalculatedMethod.h"
#include "engine/CalendarNames.h"
#include "engine/HijriCalendar.h"
#include "engine/HijriConversion.h"

#include <QtTest>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Formats a date pack as year-month-day for failure messages, so a failing day can be found again;
// TDatePack{7, 8, 1823} prints as "1823-8-7".
QString Text(const TDatePack& d) {
    return QString("%1-%2-%3").arg(d.Year).arg(d.Month).arg(d.Day);
}

// Reduces a Hijri date to the single running month number that the table is indexed by. The day is
// dropped, so two dates compare equal exactly when they share a year and a month name.
THijriMonth MonthOf(const TDatePack& Hijri) {
    return HijriMonthNumber(Hijri.Year, Hijri.Month);
}

} // namespace

// Registers TDatePack with Qt's meta-type system, so it can serve as a column type in the
// data-driven slots below and be read back with QFETCH.
Q_DECLARE_METATYPE(TDatePack)

class TestCalculatedMethod : public QObject {
    Q_OBJECT
private slots:
    // Every day of 1..9999: the conversion numbers the days of each run
    // 1, 2, ... up to 29 or 30; the table begins a month on every day 1, with
    // the run's length, named as the conversion names the run's 15th day,
    // one month after the run before; and the calendar tells every day of a
    // run whose days all carry that name exactly as the conversion does.
    // The days it tells otherwise are the misnamed ones, and in 1800..2300
    // exactly these (see misnamedDaysAreMended).
    void everyDayOfTheYearsOneToNineThousand() {
        // Taken by reference, so every lookup in the scan reads the one shared table.
        auto const& table = CalculatedMonths();
        // Built with its defaults, this calendar must return Converted for every day of 1..9999 in
        // the scan below.
        THijriCalendar const calendar;
        auto const first = DayNumber(1, 1, 1);
        auto const last = DayNumber(9999, 12, 31);
        // Every day is converted once, up front, with correction 0, and stored at index day minus
        // first; about 3.65 million entries. The run scan can then look ahead and back without
        // converting a day twice.
        std::vector<TDatePack> converted(static_cast<std::size_t>(last - first + 1));
        for (auto day = first; day <= last; ++day)
            GregorianToHijri(DateFromDayNumber(day), 0, converted[day - first]);
        // This lookup is valid only for days first..last, which is why each use below first checks
        // that the day is not before first.
        auto const at = [&](int64_t Day) -> const TDatePack& { return converted[Day - first]; };

        // Precondition: the table has to answer for every day the scan asks about, or FirstDay and
        // MonthOf could throw partway through.
        QVERIFY(table.FirstToldDay() <= first && table.LastToldDay() >= last);
        // Steps back by the day's Hijri number minus one to that run's day 1. If 1 January 1
        // converts to a 17th, start lies 16 days before first, outside the converted range.
        auto start = first - at(first).Day + 1; // the run holding 1 January 1
        // From here, month advances by one per run, so the table's months must follow the runs one
        // for one, with no gap and no repeat.
        auto month = table.MonthOf(first);
        QCOMPARE(table.FirstDay(month), start);
        long long changedLater = 0;
        // Changed days are split because only the 1800..2300 span has an exact expected count;
        // later years are only required to have some.
        std::set<int64_t> changedBusy; // changed days of 1800..2300
        auto const busyFirst = DayNumber(1800, 1, 1);
        auto const busyLast = DayNumber(2300, 12, 31);
        // Each pass measures one run, checks the table's month against it, then compares every day
        // of it through the calendar.
        while (start <= last) {
            auto length = 1;
            // The run grows until the next converted day numbered 1, or until last. Days before
            // first cannot be read and are simply counted, which works because start was placed on
            // the run's day 1.
            while (start + length <= last &&
                   (start + length < first || at(start + length).Day != 1)) {
                // The day at offset length must carry the number length + 1; at offset 5, for
                // instance, the conversion must give a 6th.
                if (start + length >= first && at(start + length).Day != length + 1)
                    QFAIL(qPrintable("day numbers jump at " +
                                     Text(DateFromDayNumber(start + length))));
                ++length;
            }
            // A run counts as complete only when it starts inside the range and the day after it
            // is also inside. The clipped first and last runs are therefore excused from the
            // 29-or-30 rule and from the length comparison.
            auto const complete = start + length <= last && start >= first;
            if (complete && length != 29 && length != 30)
                QFAIL(qPrintable(QString("a run of %1 days from %2")
                                     .arg(length)
                                     .arg(Text(DateFromDayNumber(start)))));
            // FirstDay is checked for every run, clipped ones too, because start is exact even
            // when the run is cut; the length is checked only for complete runs.
            if (table.FirstDay(month) != start || (complete && table.Length(month) != length))
                QFAIL(qPrintable("the table's month differs at " + Text(DateFromDayNumber(start))));
            // The 15th day, start + 14, gives the run its name, and the check is skipped when that
            // day falls outside the range. This lets a run whose 1st or 30th carries a neighbour's
            // name still map to a single month.
            if (start + 14 >= first && start + 14 <= last && MonthOf(at(start + 14)) != month)
                QFAIL(qPrintable("a run not named by its 15th day at " +
                                 Text(DateFromDayNumber(start))));
            // The run is sound when every converted day in it carries the run's own name; only
            // sound runs must come through the calendar unchanged.
            bool consistent = true;
            for (auto day = std::max(start, first); day < start + length; ++day)
                consistent = consistent && MonthOf(at(day)) == month;
            for (auto day = std::max(start, first); day < start + length; ++day) {
                THijriDay told;
                QCOMPARE(calendar.DayOf(DateFromDayNumber(day), told),
                         TConversionStatus::Converted);
                // A day the calendar tells exactly as the conversion does needs no further check.
                if (told.Hijri == at(day))
                    continue;
                // A difference is allowed only in a run where the conversion's names disagree with
                // one another.
                if (consistent)
                    QFAIL(qPrintable("a day of a sound run changed: " +
                                     Text(DateFromDayNumber(day))));
                // A differing day must keep the conversion's day number and take its run's name.
                // For example, 20 Jan 2053 converts to 1-5-1475, but its run is month 6 of 1475,
                // so the calendar tells 1-6-1475.
                if (told.Hijri.Day != at(day).Day || MonthOf(told.Hijri) != month)
                    QFAIL(qPrintable("a mended day is not its run's: " +
                                     Text(DateFromDayNumber(day))));
                // Kept as day numbers in a set, so the exact total for the span can be compared
                // below.
                if (day >= busyFirst && day <= busyLast)
                    changedBusy.insert(day);
                else
                    ++changedLater;
            }
            // The next run begins the day after this one ends, which is the next converted day 1.
            start += length;
            ++month;
        }
        // The last run handled must have been the table's last month, so the scan used up every
        // month of the table.
        QCOMPARE(month, table.LastMonth() + 1);
        QCOMPARE(static_cast<int>(changedBusy.size()), 19);
        QVERIFY(changedLater > 0); // from about 3000 on, nearly every month
    }

    // The misnamed days of the conversion that the issue counted (19 in
    // 1800..2300): a 1st under the old month's name, a 30th under the next's.
    void misnamedDaysAreMended_data() {
        // The Gregorian day, what the conversion gives at correction 0, and what the default
        // calendar tells for that day.
        QTest::addColumn<TDatePack>("gregorian");
        QTest::addColumn<TDatePack>("converted");
        QTest::addColumn<TDatePack>("told");
        // The conversion names this 30th with month 12, while the calendar tells it as month 11,
        // the run it belongs to.
        QTest::newRow("7 Aug 1823, a 30th named a month early")
            << TDatePack{7, 8, 1823} << TDatePack{30, 12, 1238} << TDatePack{30, 11, 1238};
        QTest::newRow("28 Jun 1919")
            << TDatePack{28, 6, 1919} << TDatePack{30, 10, 1337} << TDatePack{30, 9, 1337};
        QTest::newRow("26 Aug 1919")
            << TDatePack{26, 8, 1919} << TDatePack{30, 12, 1337} << TDatePack{30, 11, 1337};
        QTest::newRow("20 Jan 2053, a 1st under the old name")
            << TDatePack{20, 1, 2053} << TDatePack{1, 5, 1475} << TDatePack{1, 6, 1475};
        QTest::newRow("20 Mar 2053")
            << TDatePack{20, 3, 2053} << TDatePack{1, 7, 1475} << TDatePack{1, 8, 1475};
        QTest::newRow("2 Sep 2103")
            << TDatePack{2, 9, 2103} << TDatePack{30, 8, 1527} << TDatePack{30, 7, 1527};
        QTest::newRow("30 Mar 2177")
            << TDatePack{30, 3, 2177} << TDatePack{1, 5, 1603} << TDatePack{1, 6, 1603};
        // The neighbours of a mended day agree in both columns, which shows the mending touches
        // only the single misnamed day.
        QTest::newRow("19 Jan 2053, the day before, unchanged")
            << TDatePack{19, 1, 2053} << TDatePack{29, 5, 1475} << TDatePack{29, 5, 1475};
        QTest::newRow("21 Jan 2053, the day after, unchanged")
            << TDatePack{21, 1, 2053} << TDatePack{2, 6, 1475} << TDatePack{2, 6, 1475};
    }
    // The first comparison keeps each row meaningful: the conversion must still give the misnamed
    // date. The second checks that the calendar replaces it.
    void misnamedDaysAreMended() {
        QFETCH(TDatePack, gregorian);
        QFETCH(TDatePack, converted);
        QFETCH(TDatePack, told);
        TDatePack hijri;
        // Correction 0, as in the run scan above.
        GregorianToHijri(gregorian, 0, hijri);
        QCOMPARE(hijri, converted);
        THijriDay day;
        QCOMPARE(THijriCalendar().DayOf(gregorian, day), TConversionStatus::Converted);
        QCOMPARE(day.Hijri, told);
    }

    // Asked for a month, the method finds the same one whether its year was
    // built before or the month is asked alone, far from any other.
    void aMonthAskedAloneIsTheTablesMonth_data() {
        // Hijri year and month name number, 1 to 12.
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("Ramadhan 1445") << 1445 << 9;
        // The conversion never gives a 1st for this month (20 Jan 2053 converts to the 1st of the
        // month before), so its first day has to come from the run.
        QTest::newRow("Jumada Al-Thani 1475, once never a 1st") << 1475 << 6;
        // Running month number 0, the first month of the era.
        QTest::newRow("Muharram 1, the era's first") << 1 << 1;
        // Year -1 directly precedes year 1; its twelfth month is number -1.
        QTest::newRow("Dhu Al-Hijjah 1 B.H.") << -1 << 12;
        // Far past the span where mended days are rare.
        QTest::newRow("Shawwal 9000") << 9000 << 10;
    }
    void aMonthAskedAloneIsTheTablesMonth() {
        QFETCH(int, year);
        QFETCH(int, month);
        // The method computes months on request, independent of the packed table.
        TCalculatedMethod const method;
        TMonthSpan alone;
        auto const number = HijriMonthNumber(year, month);
        // A span of one element asks for that month alone, with no neighbouring month computed
        // alongside it.
        method.Months(number, {&alone, 1});
        // The packed table was filled from the whole range at once, so agreement here shows the
        // result does not depend on neighbours.
        QCOMPARE(alone.FirstDay, CalculatedMonths().FirstDay(number));
        QCOMPARE(alone.Length, CalculatedMonths().Length(number));
        TDatePack hijri;
        // Day 15 of the month, FirstDay + 14, must convert to this very year and month: the same
        // naming rule the run scan uses.
        GregorianToHijri(DateFromDayNumber(alone.FirstDay + 14), 0, hijri);
        QCOMPARE(HijriYearMonth(number), (THijriYearMonth{hijri.Year, hijri.Month}));
    }

    // The table packed at build time and the method it was packed from tell
    // the same months, all of them; past its ends the table refuses.
    void packedTableIsTheMethodsMonths() {
        TCalculatedMethod const method;
        auto const& table = CalculatedMonths();
        QCOMPARE(table.FirstMonth(), method.FirstMonth());
        QCOMPARE(table.LastMonth(), method.LastMonth());
        // One span per month from FirstMonth to LastMonth inclusive, hence the + 1.
        std::vector<TMonthSpan> expected(
            static_cast<std::size_t>(method.LastMonth() - method.FirstMonth() + 1));
        method.Months(method.FirstMonth(), expected);
        // Starts as a copy so it has the right size; comparing the whole vectors then covers every
        // field of every month.
        auto told = expected;
        table.Method().Months(table.FirstMonth(), told);
        QVERIFY(told == expected);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            auto const month = table.FirstMonth() + static_cast<THijriMonth>(i);
            // The month's first day must match, and its last day, FirstDay + Length - 1, must map
            // back to it. Together these show MonthOf covers each month exactly up to its end.
            if (table.FirstDay(month) != expected[i].FirstDay ||
                table.MonthOf(expected[i].FirstDay + expected[i].Length - 1) != month)
                QFAIL(qPrintable(QString("month %1 differs").arg(month)));
        }
        // One month past the last still gets a first day: the day after the last month ends, which
        // fixes that month's length.
        QCOMPARE(table.FirstDay(table.LastMonth() + 1),
                 expected.back().FirstDay + expected.back().Length);
        // Lookups before the first month, two months past the last, or past the last told day
        // throw std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.FirstDay(table.FirstMonth() - 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.FirstDay(table.LastMonth() + 2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.MonthOf(table.LastToldDay() + 1));
    }

    // The calendar takes exactly the days the conversion takes, with every
    // correction, at both ends of time and far beyond them.
    void calendarTakesTheConversionsDays_data() {
        QTest::addColumn<TDatePack>("gregorian");
        QTest::newRow("1 Jan 1") << TDatePack{1, 1, 1};
        QTest::newRow("2 Jan 1") << TDatePack{2, 1, 1};
        QTest::newRow("3 Jan 1") << TDatePack{3, 1, 1};
        // Gregorian year 0 is 1 B.C.
        QTest::newRow("31 Dec 1 B.C.") << TDatePack{31, 12, 0};
        QTest::newRow("30 Dec 1 B.C.") << TDatePack{30, 12, 0};
        QTest::newRow("29 Dec 9999") << TDatePack{29, 12, 9999};
        QTest::newRow("31 Dec 9999") << TDatePack{31, 12, 9999};
        QTest::newRow("1 Jan 10000") << TDatePack{1, 1, 10000};
        QTest::newRow("2 Jan 10000") << TDatePack{2, 1, 10000};
        // An impossible month and years far out of range: both sides must report OutOfRange for
        // them.
        QTest::newRow("month 13") << TDatePack{1, 13, 2024};
        QTest::newRow("year 40000") << TDatePack{1, 1, 40000};
        QTest::newRow("year -40000") << TDatePack{1, 1, -40000};
    }
    void calendarTakesTheConversionsDays() {
        QFETCH(TDatePack, gregorian);
        // Runs from one below -MaxHijriOffset to one above it, so both sides are also compared on
        // corrections out of bounds.
        for (int correction = -MaxHijriOffset - 1; correction <= MaxHijriOffset + 1; ++correction) {
            TDatePack converted{};
            auto const status = GregorianToHijri(gregorian, correction, converted);
            THijriDay told;
            auto const calendarStatus =
                THijriCalendar(CalculatedMonths(), correction).DayOf(gregorian, told);
            // The two must agree exactly on OutOfRange; otherwise their statuses, Converted or
            // BadCorrection, must match. The Hijri dates themselves are not compared here.
            QCOMPARE(calendarStatus == TConversionStatus::OutOfRange,
                     status == TConversionStatus::OutOfRange);
            if (calendarStatus != TConversionStatus::OutOfRange)
                QCOMPARE(calendarStatus, status);
        }
    }

    // Month numbers count from Muharram of year 1 as 0 and step straight from year -1 to year 1.
    // Dhu Al-Hijjah of -1 is -1, and Muharram of -1 is -12.
    void monthNumbersHaveNoYearZero() {
        QCOMPARE(HijriMonthNumber(1, 1), THijriMonth(0));
        QCOMPARE(HijriMonthNumber(-1, 12), THijriMonth(-1));
        QCOMPARE(HijriMonthNumber(-1, 1), THijriMonth(-12));
        // Each of the 61 numbers round-trips through HijriYearMonth, and none of them lands in
        // year 0.
        for (THijriMonth number = -30; number <= 30; ++number) {
            auto const month = HijriYearMonth(number);
            QVERIFY(month.Year != 0);
            QCOMPARE(HijriMonthNumber(month.Year, month.Month), number);
        }
    }
};

// Runs the slots without constructing a QApplication.
QTEST_APPLESS_MAIN(TestCalculatedMethod)
#include "test_CalculatedMethod.moc"
