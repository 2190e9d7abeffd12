#pragma once

#include "engine/HijriCalendar.h"

#include <QString>
#include <QTest>

// What every calendar owes the days From..To (day numbers): each told once,
// the day of the month counting up by one, every month 29 or 30 days, and
// each month named one after the month before. Fails the test at the first
// day that breaks it.

inline QString DateText(const TDatePack& D) {
    return QStringLiteral("%1-%2-%3").arg(D.Year).arg(D.Month).arg(D.Day);
}

inline void CheckSequence(const THijriCalendar& Calendar, int64_t From, int64_t To) {
    THijriDay previous;
    QCOMPARE(Calendar.DayOf(DateFromDayNumber(From), previous) != TConversionStatus::OutOfRange,
             true);
    for (auto day = From + 1; day <= To; ++day) {
        THijriDay told;
        QCOMPARE(Calendar.DayOf(DateFromDayNumber(day), told) != TConversionStatus::OutOfRange,
                 true);
        auto const& h = told.Hijri;
        auto const& p = previous.Hijri;
        bool const sameMonth = h.Day == p.Day + 1 && h.Month == p.Month && h.Year == p.Year;
        bool const nextMonth =
            h.Day == 1 && (p.Day == 29 || p.Day == 30) &&
            HijriMonthNumber(h.Year, h.Month) == HijriMonthNumber(p.Year, p.Month) + 1;
        if (!sameMonth && !nextMonth)
            QFAIL(qPrintable(DateText(DateFromDayNumber(day)) + " is " + DateText(h) + " after " +
                             DateText(p)));
        previous = told;
    }
}
