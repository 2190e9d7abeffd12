#include "engine/DatePack.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// 1 January 1 is day 1; 30 December 1899, the date-time origin, is this day.
constexpr int64_t DateTimeOriginDay = 693594;
// std::chrono counts days from 1 January 1970, which is this day.
constexpr int64_t ChronoEpochDay = 719163;
// The last day std::chrono's years (up to 32767) reach: 31 December 32767.
constexpr int64_t LastChronoDay = 11967900;

} // namespace

void SetDatePack(int32_t Year, int32_t Month, int32_t Day, TDatePack& Out) {
    Out.Day = Day;
    Out.Month = Month;
    Out.Year = Year;
}

void DateTimeToDatePack(TDatePack& Out, TDateTime Value) {
    if (!std::isfinite(Value) || std::fabs(Value) > 1e9) {
        Out = TDatePack{};
        return;
    }
    // The integer part is the date, also for negative values (-1.25 is
    // 29 December 1899, 06:00).
    auto const number = static_cast<int64_t>(std::trunc(Value)) + DateTimeOriginDay;
    if (number < 1 || number > LastChronoDay) {
        Out = TDatePack{};
        return;
    }
    Out = DateFromDayNumber(number);
}

bool SameDatePack(const TDatePack& A, const TDatePack& B) {
    return A.Year == B.Year && A.Month == B.Month && A.Day == B.Day;
}

bool IsEmptyDatePack(const TDatePack& D) {
    return D.Day == 0 && D.Month == 0 && D.Year == 0;
}

bool IsLeapYear(int32_t Year) {
    if (Year < 0 || Year > 65535)
        throw std::out_of_range("IsLeapYear: year outside 0..65535");
    return GregorianLeap(Year);
}

int GregorianMonthLength(int64_t Year, int32_t Month) {
    return MonthDays[Month - 1] + (Month == 2 && GregorianLeap(Year) ? 1 : 0);
}

int DaysInGregorianMonth(int32_t Year, int32_t Month) {
    if (Month < 1 || Month > 12)
        throw std::out_of_range("DaysInGregorianMonth: month outside 1..12");
    if (Month == 2)
        return IsLeapYear(Year) ? 29 : 28; // throws for a year outside 0..65535
    return GregorianMonthLength(Year, Month);
}

int64_t DayNumber(int32_t Year, int32_t Month, int32_t Day) {
    using namespace std::chrono;
    // A day past the month's end counts on into the next month.
    sys_days const first{year{Year} / month{static_cast<unsigned>(Month)} / 1};
    return first.time_since_epoch().count() + (Day - 1) + ChronoEpochDay;
}

TDatePack DateFromDayNumber(int64_t Number) {
    using namespace std::chrono;
    year_month_day const date{sys_days{days{Number - ChronoEpochDay}}};
    return TDatePack{static_cast<int32_t>(static_cast<unsigned>(date.day())),
                     static_cast<int32_t>(static_cast<unsigned>(date.month())),
                     static_cast<int32_t>(date.year())};
}
