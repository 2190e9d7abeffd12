#include "methods/IcuIslamicMethod.h"

#include "engine/DatePack.h"
#include "engine/Ranges.h"
#include "engine/Rounding.h"

#include <memory>
#include <stdexcept>
#include <unicode/ucal.h>

namespace {

// ICU's Julian day number of 1 January 1 (proleptic Gregorian), day 1.
constexpr int64_t JulianDayOfDayZero = 1721425;
constexpr int MonthsPerYear = 12;

struct TCalendarCloser {
    void operator()(UCalendar* Calendar) const { ucal_close(Calendar); }
};
using TCalendar = std::unique_ptr<UCalendar, TCalendarCloser>;

// In UTC: a calendar in a zone with summer time could lose an hour and a day.
TCalendar OpenCalendar(const std::string& Locale) {
    UErrorCode status = U_ZERO_ERROR;
    TCalendar calendar(ucal_open(u"Etc/UTC", -1, Locale.c_str(), UCAL_DEFAULT, &status));
    if (U_FAILURE(status) || !calendar)
        throw std::runtime_error("ICU cannot open the calendar " + Locale);
    return calendar;
}

void Check(UErrorCode Status, const char* What) {
    if (U_FAILURE(Status))
        throw std::runtime_error(std::string("ICU: ") + What + ": " + u_errorName(Status));
}

// The ICU month (astronomical year) holding a day.
THijriMonth MonthHolding(UCalendar* Calendar, int64_t Day) {
    UErrorCode status = U_ZERO_ERROR;
    ucal_clear(Calendar);
    ucal_set(Calendar, UCAL_JULIAN_DAY, static_cast<int32_t>(Day + JulianDayOfDayZero));
    auto const year = ucal_get(Calendar, UCAL_EXTENDED_YEAR, &status);
    auto const month = ucal_get(Calendar, UCAL_MONTH, &status); // 0..11
    Check(status, "month of a day");
    return static_cast<THijriMonth>(year - 1) * MonthsPerYear + month;
}

int64_t FirstDayOf(UCalendar* Calendar, THijriMonth Month) {
    UErrorCode status = U_ZERO_ERROR;
    auto const astronomicalYear = FloorDiv(Month, MonthsPerYear) + 1;
    auto const month = Month - (astronomicalYear - 1) * MonthsPerYear; // [0, 11]
    ucal_clear(Calendar);
    ucal_set(Calendar, UCAL_EXTENDED_YEAR, static_cast<int32_t>(astronomicalYear));
    ucal_set(Calendar, UCAL_MONTH, static_cast<int32_t>(month));
    ucal_set(Calendar, UCAL_DATE, 1);
    auto const julianDay = ucal_get(Calendar, UCAL_JULIAN_DAY, &status);
    Check(status, "first day of a month");
    return julianDay - JulianDayOfDayZero;
}

} // namespace

TIcuIslamicMethod::TIcuIslamicMethod(std::string CalendarType)
    : FLocale("en@calendar=" + std::move(CalendarType)) {
    auto const calendar = OpenCalendar(FLocale);
    UErrorCode status = U_ZERO_ERROR;
    // ICU falls back to the Gregorian calendar for a type it does not know.
    auto const* const type = ucal_getType(calendar.get(), &status);
    Check(status, "calendar type");
    if (!type || FLocale.substr(FLocale.find('=') + 1) != type)
        throw std::runtime_error("ICU has no calendar " + FLocale);
    FFirstMonth = MonthHolding(calendar.get(), DayNumber(FirstConvertibleYear, 1, 1));
    FLastMonth = MonthHolding(calendar.get(), DayNumber(LastConvertibleYear, 12, 31));
}

void TIcuIslamicMethod::Months(THijriMonth From, std::span<TMonthSpan> Out) const {
    auto const calendar = OpenCalendar(FLocale);
    auto first = FirstDayOf(calendar.get(), From);
    for (std::size_t i = 0; i < Out.size(); ++i) {
        auto const next = FirstDayOf(calendar.get(), From + static_cast<THijriMonth>(i) + 1);
        Out[i] = {first, static_cast<int>(next - first)};
        first = next;
    }
}
