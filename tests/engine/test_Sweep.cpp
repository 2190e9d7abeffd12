#include "CorrectionRows.h"
#include "engine/DatePack.h"
#include "engine/HijriConversion.h"
#include "engine/Moon.h"

#include <QtTest>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// The age of the Moon exactly as the plain loop counts it, two phases per
// step and no bound: the reference for the faster MoonAge.
double PlainMoonAge(double jd) {
    auto const sameSign = [](double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); };
    int count = 0;
    auto x = jd;
    if (MoonPhase(jd - 1) <= 0) {
        x = jd - 1;
        count = 1;
    }
    for (;;) {
        auto const a = MoonPhase(x);
        auto const b = MoonPhase(x - 1);
        if (!sameSign(a, b) && std::fabs(a * b) < 0.2)
            break;
        ++count;
        x = x - 1;
    }
    return count;
}

// The month estimate's walk exactly as the plain loop does it.
double PlainWalk(double x, int steps, int& month) {
    for (int k = 0; k < steps; ++k) {
        x = x + 1;
        if (x >= SynodicMonth) {
            x = x - SynodicMonth;
            month = month + 1;
        }
    }
    return x;
}

constexpr int FirstYear = 1800;
constexpr int LastYear = 2300;

} // namespace

class TestSweep : public QObject {
    Q_OBJECT
private slots:
    // Every evening of the five centuries the calendar is used in most, and
    // every thirteenth evening of the years the conversion accepts.
    void moonAgeMatchesThePlainLoop() {
        for (auto day = DayNumber(1, 1, 1); day <= DayNumber(9999, 12, 31); day += 13) {
            auto const d = DateFromDayNumber(day);
            auto const jd =
                JulianDay(d.Year, d.Month, d.Day, ObservationHour, ObservationMinute, 0);
            if (MoonAge(jd) != PlainMoonAge(jd))
                QFAIL(qPrintable(QString("%1-%2-%3").arg(d.Year).arg(d.Month).arg(d.Day)));
        }
        for (auto day = DayNumber(FirstYear, 1, 1); day <= DayNumber(LastYear, 12, 31); ++day) {
            auto const d = DateFromDayNumber(day);
            auto const jd =
                JulianDay(d.Year, d.Month, d.Day, ObservationHour, ObservationMinute, 0);
            if (MoonAge(jd) != PlainMoonAge(jd))
                QFAIL(qPrintable(QString("%1-%2-%3").arg(d.Year).arg(d.Month).arg(d.Day)));
        }
    }

    // Starts of every kind: below 1, around 16 and the month, and the large
    // ones of a year start that the estimate puts late, at every step count.
    void monthWalkMatchesThePlainLoop() {
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> anywhere(0, 360);
        std::uniform_real_distribution<double> nearBounds(15.9, 16.1);
        std::vector<double> starts{1.0, 15.999999999999998, 16.0, SynodicMonth,
                                   std::nextafter(SynodicMonth, 0.0)};
        for (int i = 0; i < 3000; ++i) {
            starts.push_back(anywhere(random));
            starts.push_back(nearBounds(random));
            starts.push_back(1 + anywhere(random) / 360);
        }
        for (double start : starts)
            for (int steps = 0; steps <= 356; ++steps) {
                int fastMonth = 1;
                int plainMonth = 1;
                auto const fast = WalkSynodicMonths(start, steps, fastMonth);
                auto const plain = PlainWalk(start, steps, plainMonth);
                if (fast != plain || fastMonth != plainMonth)
                    QFAIL(qPrintable(
                        QString("start %1, %2 steps").arg(start, 0, 'g', 17).arg(steps)));
            }
    }

    // Every day of five centuries with every correction gives a Hijri date in
    // range with no year 0, and the months that appear are found again by the
    // reverse search of their first day.
    void everyDayConvertsAndFindsItsMonthAgain_data() { AddCorrectionRows(); }
    void everyDayConvertsAndFindsItsMonthAgain() {
        QFETCH(int, correction);
        std::set<std::pair<int, int>> firstDays; // (year, month) whose day 1 some day gives
        std::set<std::pair<int, int>> months;
        for (auto day = DayNumber(FirstYear, 1, 1); day <= DayNumber(LastYear, 12, 31); ++day) {
            auto const g = DateFromDayNumber(day);
            TDatePack h{};
            GregorianToHijri(g, correction, h);
            if (h.Day < 1 || h.Day > 30 || h.Month < 1 || h.Month > 12 || h.Year == 0)
                QFAIL(qPrintable(QString("%1-%2-%3 gives %4/%5/%6")
                                     .arg(g.Year)
                                     .arg(g.Month)
                                     .arg(g.Day)
                                     .arg(h.Day)
                                     .arg(h.Month)
                                     .arg(h.Year)));
            months.insert({h.Year, h.Month});
            if (h.Day == 1)
                firstDays.insert({h.Year, h.Month});
        }
        if (correction != 0 && correction != MaxHijriOffset)
            return; // the search is the same code for every correction: two are enough
        for (auto const& [year, month] : months) {
            TDatePack const target{1, month, year};
            TDatePack g{};
            auto const found = HijriToGregorian(target, g, [=] { return correction; });
            TDatePack h{};
            GregorianToHijri(g, correction, h);
            if (firstDays.count({year, month}))
                QCOMPARE(found, THijriSearchResult::Exact);
            if (found == THijriSearchResult::Exact) {
                QCOMPARE(h, target);
            } else {
                // Nothing converts to day 1: the first later day, in the month
                // itself or the next, so the calendar still opens near it.
                QCOMPARE(found, THijriSearchResult::After);
                auto const monthsAhead = (h.Year * 12 + h.Month) - (year * 12 + month);
                QVERIFY(monthsAhead == 0 || monthsAhead == 1);
            }
        }
    }

    // Past the busy centuries, every eleventh day up to the end of the range:
    // a date in range, and a correction only moves the day converted.
    void laterDaysConvertInRange() {
        for (auto day = DayNumber(LastYear + 1, 1, 1);
             day <= DayNumber(9999, 12, 31) - MaxHijriOffset; day += 11) {
            TDatePack plain{};
            GregorianToHijri(DateFromDayNumber(day), 0, plain);
            if (plain.Day < 1 || plain.Day > 30 || plain.Month < 1 || plain.Month > 12 ||
                plain.Year < 1)
                QFAIL(qPrintable(QString("day %1 gives %2/%3/%4")
                                     .arg(day)
                                     .arg(plain.Day)
                                     .arg(plain.Month)
                                     .arg(plain.Year)));
            for (int c = -MaxHijriOffset; c <= MaxHijriOffset; ++c) {
                TDatePack shifted{};
                GregorianToHijri(DateFromDayNumber(day - c), c, shifted);
                if (shifted != plain)
                    QFAIL(qPrintable(QString("day %1 with correction %2").arg(day - c).arg(c)));
            }
        }
    }

    // The dialog offers 1215..6060: every first day of every month returns.
    void everySearchOfTheDialogReturns() {
        for (int year = 1215; year <= 6060; ++year)
            for (int month = 1; month <= 12; ++month) {
                TDatePack g{};
                long long steps = 0;
                auto const found = HijriToGregorian(
                    TDatePack{1, month, year}, g, [] { return 0; }, [&] { ++steps; });
                if (found == THijriSearchResult::NotFound || steps > 800)
                    QFAIL(qPrintable(QString("1/%1/%2: %3 steps").arg(month).arg(year).arg(steps)));
            }
    }
};

QTEST_APPLESS_MAIN(TestSweep)
#include "test_Sweep.moc"
