#pragma once

#include <cstdint>
#include <type_traits>

// A date of either calendar; which one follows from where the value stands.
// All fields zero is the empty date.
struct TDatePack {
    int32_t Day = 0;
    int32_t Month = 0;
    int32_t Year = 0;
    bool operator==(const TDatePack&) const = default;
};
static_assert(std::is_trivially_copyable_v<TDatePack>);
static_assert(sizeof(TDatePack) == 3 * sizeof(int32_t));

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

void SetDatePack(int32_t Year, int32_t Month, int32_t Day, TDatePack& Out);
// Splits the date part of a date-time value; the time of day is ignored.
// Values before 1 January of year 1 or after 31 December 32767 (and NaN)
// give the empty date.
void DateTimeToDatePack(TDatePack& Out, TDateTime Value);
bool SameDatePack(const TDatePack& A, const TDatePack& B);
bool IsEmptyDatePack(const TDatePack& D);

// Accepts years 0..65535 and throws std::out_of_range for any other
// year.
bool IsLeapYear(int32_t Year);
// The same rule for any year, unchecked: the conversion also meets years
// outside that range (the start of the Hijri year of an early date).
inline bool GregorianLeap(int64_t Year) {
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}
// Days of Month (1..12, unchecked) in any Year.
int GregorianMonthLength(int64_t Year, int32_t Month);
// Month outside 1..12 throws std::out_of_range.
int DaysInGregorianMonth(int32_t Year, int32_t Month);

// Proleptic Gregorian day count, 1 January of year 1 = 1. Used to step dates
// and to bound searches; valid for the years -32767..32767. A Day past the
// end of its month counts on into the next; Month must be 1..12.
int64_t DayNumber(int32_t Year, int32_t Month, int32_t Day);
TDatePack DateFromDayNumber(int64_t Number);
