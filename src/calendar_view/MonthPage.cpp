#include "calendar_view/MonthPage.h"

#include "engine/HijriConversion.h"

#include <cstdlib>

namespace {
constexpr int32_t FirstConvertibleYear = 1;
constexpr int32_t LastConvertibleYear = 9999;
constexpr int32_t December = 12;
constexpr int32_t LastDayOfDecember = 31;
} // namespace

int DayOfWeek(int32_t Year, int32_t Month, int32_t Day) {
    // Day number 1 (1 January of year 1, proleptic) was a Monday.
    auto const sinceSunday = DayNumber(Year, Month, Day) % DaysPerWeek; // [0, 6]
    return static_cast<int>(sinceSunday) + 1;
}

TCellPos DayCellOf(int32_t Year, int32_t Month, int32_t Day) {
    auto const firstCol = DayOfWeek(Year, Month, 1) - 1; // [0, 6]
    auto const slot = firstCol + (Day - 1);              // [0, 36]
    return {slot % DaysPerWeek, slot / DaysPerWeek + 1};
}

bool ConvertibleWithCorrection(const TDatePack& Gregorian, int Correction) {
    auto const shift = std::abs(Correction) <= MaxHijriOffset ? Correction : 0;
    auto const shifted = DayNumber(Gregorian.Year, Gregorian.Month, Gregorian.Day) + shift;
    return shifted >= DayNumber(FirstConvertibleYear, 1, 1) &&
           shifted <= DayNumber(LastConvertibleYear, December, LastDayOfDecember);
}
