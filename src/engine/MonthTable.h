#pragma once

#include "engine/CalculationMethod.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

// Hijri months counted on from Muharram 1 A.H. (month 0); Muharram 1 B.H.
// is month -12, as there is no year 0.
using THijriMonth = int64_t;
constexpr int HijriMonthsPerYear = 12;
// A Hijri month's days, whatever the method.
constexpr int ShortestMonth = 29;
constexpr int LongestMonth = 30;

// Month is 1..12; a Year of 0 counts as 1 B.H.
THijriMonth HijriMonthNumber(int32_t Year, int32_t Month);
struct THijriYearMonth {
    int32_t Year = 0; // never 0: -1 is 1 B.H.
    int32_t Month = 0;
    bool operator==(const THijriYearMonth&) const = default;
};
THijriYearMonth HijriYearMonth(THijriMonth Number);

// One Hijri month as a calculation method tells it.
struct TMonthSpan {
    int64_t FirstDay = 0; // a day number (see DayNumber)
    int Length = 0;       // 29 or 30
    bool operator==(const TMonthSpan&) const = default;
};

// A calculation method: where each Hijri month begins and how long it is.
// A month ends where the next begins.
class TCalendarMethod {
public:
    virtual ~TCalendarMethod() = default;

    // The months the method tells; between them they hold every day of the
    // Gregorian years 1..9999.
    virtual THijriMonth FirstMonth() const = 0;
    virtual THijriMonth LastMonth() const = 0;
    // The months From, From + 1, ... into Out, all within FirstMonth()..LastMonth().
    virtual void Months(THijriMonth From, std::span<TMonthSpan> Out) const = 0;
    // False where the method lends another method's month (Umm al-Qura
    // outside the years of its tables).
    virtual bool OwnMonth(THijriMonth) const { return true; }
};

// The month starts of one method, asked of it a Hijri year at a time, when a
// year is first needed, and kept: a page, a holy-day list or a date costs a
// look-up once its year is known. Safe to use from any thread.
class TMonthTable {
public:
    TMonthTable(TCalculationMethod Id, std::unique_ptr<const TCalendarMethod> Method);
    ~TMonthTable();
    TMonthTable(const TMonthTable&) = delete;
    TMonthTable& operator=(const TMonthTable&) = delete;

    TCalculationMethod Id() const { return FId; }
    const TCalendarMethod& Method() const { return *FMethod; }
    THijriMonth FirstMonth() const { return FFirstMonth; }
    THijriMonth LastMonth() const { return FLastMonth; }

    // The first day of a month of FirstMonth()..LastMonth() + 1, the last
    // one being the day after the table's last month.
    int64_t FirstDay(THijriMonth Month) const;
    int Length(THijriMonth Month) const {
        return static_cast<int>(FirstDay(Month + 1) - FirstDay(Month));
    }
    // The days the table tells.
    int64_t FirstToldDay() const { return FFirstDay; }
    int64_t LastToldDay() const { return FEndDay - 1; }
    // The month that holds Day, a day of FirstToldDay()..LastToldDay().
    THijriMonth MonthOf(int64_t Day) const;

private:
    static constexpr int MonthsPerYear = HijriMonthsPerYear;
    struct TYear {
        std::once_flag Built;
        std::array<int32_t, MonthsPerYear> FirstDays{};
    };
    // Years come in blocks made when first needed: the ten thousand years
    // of a table would otherwise take half a megabyte from the start.
    static constexpr int YearsPerBlock = 64;
    struct TBlock {
        std::array<TYear, YearsPerBlock> Years;
    };
    const TYear& YearOf(THijriMonth Month) const;

    TCalculationMethod FId;
    std::unique_ptr<const TCalendarMethod> FMethod;
    THijriMonth FFirstMonth;
    THijriMonth FLastMonth;
    THijriMonth FFirstYearStart; // Muharram of the first month's year
    int64_t FFirstDay;
    int64_t FEndDay;
    std::size_t FBlockCount;
    std::unique_ptr<std::atomic<TBlock*>[]> FBlocks;
    mutable std::mutex FBlockLock; // held only to make a block
};
