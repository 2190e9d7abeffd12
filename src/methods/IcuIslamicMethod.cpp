#include "methods/IcuIslamicMethod.h"

#include "engine/DatePack.h"
#include "engine/Ranges.h"
#include "engine/Rounding.h"

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <unicode/ucal.h>

namespace {

// ICU's Julian day number of day number 0 (31 December of 1 B.C.).
constexpr int64_t JulianDayOfDayZero = 1721425;
// 1 January 1970, where ICU's milliseconds count from, as a day number.
constexpr int64_t UnixEpochDay = 719163;
constexpr double MillisecondsPerDay = 86400000.0;
constexpr int MonthsPerYear = HijriMonthsPerYear;

void Check(UErrorCode Status, const char* What) {
    if (U_FAILURE(Status))
        throw std::runtime_error(std::string("ICU: ") + What + ": " + u_errorName(Status));
}

} // namespace

struct TIcuIslamicMethod::TIcu {
    // An ICU calendar may be used by one thread at a time.
    std::mutex Lock;
    UCalendar* Calendar = nullptr;
    ~TIcu() { ucal_close(Calendar); }

    // The ICU month (astronomical year) holding a day.
    THijriMonth MonthHolding(int64_t Day) {
        UErrorCode status = U_ZERO_ERROR;
        ucal_clear(Calendar);
        ucal_set(Calendar, UCAL_JULIAN_DAY, static_cast<int32_t>(Day + JulianDayOfDayZero));
        auto const year = ucal_get(Calendar, UCAL_EXTENDED_YEAR, &status);
        auto const month = ucal_get(Calendar, UCAL_MONTH, &status); // 0..11
        Check(status, "month of a day");
        return static_cast<THijriMonth>(year - 1) * MonthsPerYear + month;
    }

    // Through the time only: asking ICU for a field makes it work out every
    // field from the time, which its Umm al-Qura calendar does by walking the
    // years from 1300 (some 25 microseconds a month against 0.2 this way).
    int64_t FirstDay(THijriMonth Month) {
        UErrorCode status = U_ZERO_ERROR;
        auto const astronomicalYear = FloorDiv(Month, MonthsPerYear) + 1;
        ucal_clear(Calendar);
        ucal_set(Calendar, UCAL_EXTENDED_YEAR, static_cast<int32_t>(astronomicalYear));
        ucal_set(Calendar, UCAL_MONTH,
                 static_cast<int32_t>(Month - (astronomicalYear - 1) * MonthsPerYear));
        ucal_set(Calendar, UCAL_DATE, 1);
        auto const milliseconds = ucal_getMillis(Calendar, &status);
        Check(status, "first day of a month");
        return static_cast<int64_t>(std::floor(milliseconds / MillisecondsPerDay)) + UnixEpochDay;
    }
};

TIcuIslamicMethod::TIcuIslamicMethod(const std::string& CalendarType)
    : FIcu(std::make_unique<TIcu>()) {
    auto const locale = "en@calendar=" + CalendarType;
    UErrorCode status = U_ZERO_ERROR;
    // In UTC: a calendar in a zone with summer time could lose an hour and a day.
    FIcu->Calendar = ucal_open(u"Etc/UTC", -1, locale.c_str(), UCAL_DEFAULT, &status);
    Check(status, "opening a calendar");
    // ICU falls back to the Gregorian calendar for a type it does not know.
    auto const* const type = ucal_getType(FIcu->Calendar, &status);
    Check(status, "calendar type");
    if (!type || CalendarType != type)
        throw std::runtime_error("ICU has no calendar " + CalendarType);
    FFirstMonth = FIcu->MonthHolding(DayNumber(FirstConvertibleYear, 1, 1));
    FLastMonth = FIcu->MonthHolding(DayNumber(LastConvertibleYear, 12, 31));
}

TIcuIslamicMethod::~TIcuIslamicMethod() = default;

void TIcuIslamicMethod::Months(THijriMonth From, std::span<TMonthSpan> Out) const {
    std::lock_guard const lock(FIcu->Lock);
    auto first = FIcu->FirstDay(From);
    for (std::size_t i = 0; i < Out.size(); ++i) {
        auto const next = FIcu->FirstDay(From + static_cast<THijriMonth>(i) + 1);
        Out[i] = {first, static_cast<int>(next - first)};
        first = next;
    }
}
