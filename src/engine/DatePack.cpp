#include "engine/DatePack.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// 1 January 1 is day 1; 30 December 1899, the date-time origin, is this day.
constexpr int64_t DateTimeOriginDay = 693594;

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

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
    if (number < 1) {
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

// Days-from-civil after Howard Hinnant's algorithm, shifted so that
// 1 January 1 is day 1.
int64_t DayNumber(int32_t Year, int32_t Month, int32_t Day) {
    auto const y = static_cast<int64_t>(Year) - (Month <= 2);
    auto const era = FloorDiv(y, 400);
    auto const yoe = y - era * 400;                         // [0, 399]
    auto const mp = (Month + 9) % 12;                       // [0, 11], March = 0
    auto const doy = (153 * mp + 2) / 5 + Day - 1;          // [0, 365]
    auto const doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // [0, 146096]
    return era * 146097 + doe - 306 + 1;
}

TDatePack DateFromDayNumber(int64_t Number) {
    auto const z = Number - 1 + 306;
    auto const era = FloorDiv(z, 146097);
    auto const doe = z - era * 146097;                                      // [0, 146096]
    auto const yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    auto const doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    auto const mp = (5 * doy + 2) / 153;                                    // [0, 11]
    auto const d = doy - (153 * mp + 2) / 5 + 1;                            // [1, 31]
    auto const m = mp < 10 ? mp + 3 : mp - 9;                               // [1, 12]
    auto const y = yoe + era * 400 + (m <= 2);
    return TDatePack{static_cast<int32_t>(d), static_cast<int32_t>(m), static_cast<int32_t>(y)};
}
