#pragma once

#include "engine/MonthTable.h"

// The calculated method: the months GregorianToHijri (no correction) tells,
// held together. The conversion takes the day of the month from the Moon's
// age and the month from a mean-month estimate; where the two disagree its
// month name can lag a day (1 under the old month's name) or lead one (a
// 30th under the next month's name). The day numbers themselves always run
// 1..29 or 1..30 from one day 1 to the next, so here a month begins on each
// day the conversion numbers 1, runs to the day before the next, and takes
// the name the conversion gives its 15th day, which is always the month after
// the previous run's (every day of 1..9999 is checked in the tests). Where the
// conversion's own sequence holds together its output is kept day for day.
class TCalculatedMethod final : public TCalendarMethod {
public:
    TCalculatedMethod();

    THijriMonth FirstMonth() const override { return FFirstMonth; }
    THijriMonth LastMonth() const override { return FLastMonth; }
    void Months(THijriMonth From, std::span<TMonthSpan> Out) const override;

private:
    THijriMonth FFirstMonth;
    THijriMonth FLastMonth;
};

// The calculated method's table: every month of 1..9999, packed from
// TCalculatedMethod when the program is built (moonleaf_pack_months), so a
// day far from the present costs no Moon ages at run time.
const TMonthTable& CalculatedMonths();
