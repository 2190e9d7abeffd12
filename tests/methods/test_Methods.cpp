// Umm al-Qura and the civil calendar as the calendar tells them, against
// ICU's own calendars asked here directly, and the civil one against Qt's.
#include "CalendarSequence.h"
#include "engine/CalculatedMethod.h"
#include "engine/HijriCalendar.h"
#include "methods/Methods.h"

#include <QCalendar>
#include <QDate>
#include <QtTest>
#include <memory>
#include <unicode/ucal.h>

namespace {

constexpr int64_t JulianDayOfDayZero = 1721425; // ICU's Julian day of day number 0

struct TCalendarCloser {
    void operator()(UCalendar* Calendar) const { ucal_close(Calendar); }
};

// ICU's first day (a day number) and length of a Hijri month.
class TIcu {
public:
    explicit TIcu(const char* Type) {
        UErrorCode status = U_ZERO_ERROR;
        auto const locale = std::string("en@calendar=") + Type;
        calendar.reset(ucal_open(u"Etc/UTC", -1, locale.c_str(), UCAL_DEFAULT, &status));
        if (U_FAILURE(status))
            throw std::runtime_error("no ICU calendar");
    }
    std::pair<int64_t, int> Month(int32_t Year, int32_t Month) {
        UErrorCode status = U_ZERO_ERROR;
        ucal_clear(calendar.get());
        ucal_set(calendar.get(), UCAL_EXTENDED_YEAR, Year > 0 ? Year : Year + 1);
        ucal_set(calendar.get(), UCAL_MONTH, Month - 1);
        ucal_set(calendar.get(), UCAL_DATE, 1);
        auto const julianDay = ucal_get(calendar.get(), UCAL_JULIAN_DAY, &status);
        auto const length = ucal_getLimit(calendar.get(), UCAL_DATE, UCAL_ACTUAL_MAXIMUM, &status);
        if (U_FAILURE(status))
            throw std::runtime_error("ICU refused a month");
        return {julianDay - JulianDayOfDayZero, length};
    }

private:
    std::unique_ptr<UCalendar, TCalendarCloser> calendar;
};

int64_t Number(const TDatePack& D) {
    return DayNumber(D.Year, D.Month, D.Day);
}

} // namespace

class TestMethods : public QObject {
    Q_OBJECT
private slots:
    // Every month of Umm al-Qura's years (1300..1600 A.H.), and of the civil
    // calendar over every year the calendar shows, begins where ICU's own
    // calendar begins it and is as long; its 1st is told as such, by the
    // method's own months.
    void monthsAreIcus_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("icuType");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<int>("lastYear");
        QTest::newRow("Umm al-Qura") << int(TCalculationMethod::UmmAlQura) << "islamic-umalqura"
                                     << int(FirstUmmAlQuraYear) << int(LastUmmAlQuraYear);
        QTest::newRow("civil") << int(TCalculationMethod::Civil) << "islamic-civil" << 1215 << 9665;
    }
    void monthsAreIcus() {
        QFETCH(int, method);
        QFETCH(QString, icuType);
        QFETCH(int, firstYear);
        QFETCH(int, lastYear);
        TIcu icu(icuType.toLatin1().constData());
        auto const calendar = MakeHijriCalendar(TCalculationMethod(method), 0, {});
        for (int year = firstYear; year <= lastYear; ++year)
            for (int month = 1; month <= 12; ++month) {
                TDatePack first;
                int length = 0;
                QCOMPARE(calendar.FirstDayOf(year, month, first, &length),
                         TConversionStatus::Converted);
                auto const [icuFirst, icuLength] = icu.Month(year, month);
                if (Number(first) != icuFirst || length != icuLength)
                    QFAIL(qPrintable(QString("%1-%2: %3, %4 days; ICU: %5, %6 days")
                                         .arg(year)
                                         .arg(month)
                                         .arg(DateText(first))
                                         .arg(length)
                                         .arg(DateText(DateFromDayNumber(icuFirst)))
                                         .arg(icuLength)));
                THijriDay day;
                calendar.DayOf(first, day);
                if (day.Hijri != TDatePack{1, month, year} || day.StandIn)
                    QFAIL(qPrintable(DateText(first) + " is " + DateText(day.Hijri)));
            }
    }

    // Outside its years the calculated calendar stands in, and says so;
    // the months beside each seam give way so that no day is lost or told
    // twice, and a year away from it the calculated months are untouched.
    void ummAlQuraOutsideItsYearsIsTheCalculatedCalendar_data() {
        QTest::addColumn<int>("year");
        QTest::newRow("before 1300") << 1290;
        QTest::newRow("after 1600") << 1610;
        QTest::newRow("1446 is its own") << 1446;
    }
    void ummAlQuraOutsideItsYearsIsTheCalculatedCalendar() {
        QFETCH(int, year);
        auto const ummAlQura = MakeHijriCalendar(TCalculationMethod::UmmAlQura, 0, {});
        THijriCalendar const calculated;
        bool const own = year >= FirstUmmAlQuraYear && year <= LastUmmAlQuraYear;
        for (int month = 1; month <= 12; ++month) {
            TDatePack first;
            TDatePack expected;
            QCOMPARE(ummAlQura.FirstDayOf(year, month, first), TConversionStatus::Converted);
            calculated.FirstDayOf(year, month, expected);
            THijriDay day;
            ummAlQura.DayOf(first, day);
            QCOMPARE(day.StandIn, !own);
            if (!own)
                QCOMPARE(first, expected);
        }
    }

    void ummAlQuraSeamsHoldTogether() {
        auto const calendar = MakeHijriCalendar(TCalculationMethod::UmmAlQura, 0, {});
        TDatePack from;
        TDatePack to;
        calendar.FirstDayOf(1298, 1, from);
        calendar.FirstDayOf(1302, 1, to);
        CheckSequence(calendar, Number(from), Number(to));
        calendar.FirstDayOf(1599, 1, from);
        calendar.FirstDayOf(1603, 1, to);
        CheckSequence(calendar, Number(from), Number(to));
    }

    // ...and Qt's Islamic civil calendar day for day, from 1 January 1 to
    // 31 December 9999.
    void civilIsQtsIslamicCivil_data() {
        QTest::addColumn<QDate>("gregorian");
        QTest::addColumn<TDatePack>("hijri");
        QTest::newRow("1 Ramadhan 1445") << QDate(2024, 3, 11) << TDatePack{1, 9, 1445};
        QTest::newRow("29 Sha'ban 1446") << QDate(2025, 2, 28) << TDatePack{29, 8, 1446};
        QTest::newRow("1 Muharram 1 A.H.") << QDate(622, 7, 19) << TDatePack{1, 1, 1};
        QTest::newRow("29 Dhu Al-Hijjah 1 B.H.") << QDate(622, 7, 18) << TDatePack{29, 12, -1};
    }
    void civilIsQtsIslamicCivil() {
        QFETCH(QDate, gregorian);
        QFETCH(TDatePack, hijri);
        auto const calendar = MakeHijriCalendar(TCalculationMethod::Civil, 0, {});
        QCalendar const qt(QCalendar::System::IslamicCivil);
        THijriDay day;
        QCOMPARE(calendar.DayOf({gregorian.day(), gregorian.month(), gregorian.year()}, day),
                 TConversionStatus::Converted);
        QCOMPARE(day.Hijri, hijri);
        auto const parts = qt.partsFromDate(gregorian);
        QCOMPARE((TDatePack{parts.day, parts.month, parts.year}), hijri);
        if (QTest::currentDataTag() != QLatin1String("1 Ramadhan 1445"))
            return;
        for (auto number = DayNumber(1, 1, 1); number <= DayNumber(9999, 12, 31); ++number) {
            auto const g = DateFromDayNumber(number);
            auto const q = qt.partsFromDate(QDate(g.Year, g.Month, g.Day));
            calendar.DayOf(g, day);
            if (day.Hijri != TDatePack{q.day, q.month, q.year})
                QFAIL(qPrintable(DateText(g) + ": " + DateText(day.Hijri)));
        }
    }

    // A correction moves every method the same way: a positive one tells a
    // later Gregorian day.
    void correctionMovesEveryMethod_data() {
        QTest::addColumn<int>("method");
        QTest::newRow("Umm al-Qura") << int(TCalculationMethod::UmmAlQura);
        QTest::newRow("civil") << int(TCalculationMethod::Civil);
    }
    void correctionMovesEveryMethod() {
        QFETCH(int, method);
        auto const plain = MakeHijriCalendar(TCalculationMethod(method), 0, {});
        auto const later = MakeHijriCalendar(TCalculationMethod(method), 1, {});
        THijriDay a;
        THijriDay b;
        plain.DayOf({11, 3, 2024}, a);
        later.DayOf({10, 3, 2024}, b);
        QCOMPARE(a, b);
        QCOMPARE(plain.Method(), TCalculationMethod(method));
    }
};

QTEST_APPLESS_MAIN(TestMethods)
#include "test_Methods.moc"
