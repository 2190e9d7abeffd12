#pragma once

#include "engine/MonthTable.h"

#include <memory>
#include <string>

// The months of one of ICU's Islamic calendars ("islamic-umalqura",
// "islamic-civil"), from the month holding 1 January 1 to the month holding
// 31 December 9999. ICU numbers the years before the era from 0 down (year
// 0 is 1 B.H.), as THijriMonth does.
class TIcuIslamicMethod final : public TCalendarMethod {
public:
    // CalendarType: ICU's name of the calendar. Throws std::runtime_error
    // when ICU does not know it.
    explicit TIcuIslamicMethod(const std::string& CalendarType);
    ~TIcuIslamicMethod() override;

    THijriMonth FirstMonth() const override { return FFirstMonth; }
    THijriMonth LastMonth() const override { return FLastMonth; }
    void Months(THijriMonth From, std::span<TMonthSpan> Out) const override;

private:
    struct TIcu;
    std::unique_ptr<TIcu> FIcu; // one ICU calendar, opened once, used under a lock
    THijriMonth FFirstMonth = 0;
    THijriMonth FLastMonth = 0;
};
