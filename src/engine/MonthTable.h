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

// A month of a table and the days it holds.
struct TMonthAt {
    THijriMonth Month = 0;
    int64_t FirstDay = 0;
    int Length = 0;
};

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

// Month starts packed 64 months to a block: the block's first day and one
// bit per month, set for a 30-day month. A month's first day is the block's
// plus 29 days per month before it in the block plus the 30-day ones among
// them, so any month is a look-up and a bit count.
struct TPackedMonthBlock {
    uint64_t Long = 0;    // bit i: the block's month i has 30 days
    int32_t FirstDay = 0; // a day number: 1..9999 fit easily
};
constexpr int MonthsPerPackedBlock = 64;

// A packed table of FirstMonth..LastMonth: Blocks hold every month and one
// start past the last (the day after the table's last month).
struct TPackedMonths {
    THijriMonth FirstMonth = 0;
    THijriMonth LastMonth = 0;
    std::span<const TPackedMonthBlock> Blocks;
};

// The bits set in Bits. std::popcount is a library call where the build may
// not assume the CPU's own instruction; this is a dozen plain ones.
constexpr int CountBits(uint64_t Bits) {
    Bits = Bits - ((Bits >> 1) & 0x5555555555555555u);
    Bits = (Bits & 0x3333333333333333u) + ((Bits >> 2) & 0x3333333333333333u);
    Bits = (Bits + (Bits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((Bits * 0x0101010101010101u) >> 56);
}

// The first day of the month Index months after a packed table's first.
inline int64_t PackedFirstDay(const TPackedMonths& Packed, int64_t Index) {
    auto const& block = Packed.Blocks[static_cast<std::size_t>(Index / MonthsPerPackedBlock)];
    auto const before = static_cast<int>(Index % MonthsPerPackedBlock); // [0, 63]
    auto const longBefore = CountBits(block.Long & ((uint64_t{1} << before) - 1));
    return int64_t{block.FirstDay} + int64_t{ShortestMonth} * before + longBefore;
}

// The month starts of one method and a day's month in a few look-ups. A
// table made from a method asks it a Hijri year at a time, when a year is
// first needed, and keeps it; a packed table (made at build time) holds
// every month from the start. Safe to use from any thread.
class TMonthTable {
public:
    TMonthTable(TCalculationMethod Id, std::unique_ptr<const TCalendarMethod> Method);
    // Packed must outlive the table; Method() then answers from it too.
    TMonthTable(TCalculationMethod Id, const TPackedMonths& Packed);
    ~TMonthTable();
    TMonthTable(const TMonthTable&) = delete;
    TMonthTable& operator=(const TMonthTable&) = delete;

    TCalculationMethod Id() const { return FId; }
    const TCalendarMethod& Method() const { return *FMethod; }
    THijriMonth FirstMonth() const { return FFirstMonth; }
    THijriMonth LastMonth() const { return FLastMonth; }

    // The first day of a month of FirstMonth()..LastMonth() + 1, the last
    // one being the day after the table's last month.
    int64_t FirstDay(THijriMonth Month) const {
        if (Month < FFirstMonth || Month > FLastMonth + 1)
            OutsideTable();
        if (FPacked)
            return PackedFirstDay(*FPacked, Month - FFirstMonth);
        return BuiltFirstDay(Month);
    }
    int Length(THijriMonth Month) const {
        return static_cast<int>(FirstDay(Month + 1) - FirstDay(Month));
    }
    // The days the table tells.
    int64_t FirstToldDay() const { return FFirstDay; }
    int64_t LastToldDay() const { return FEndDay - 1; }
    // The month that holds Day, a day of FirstToldDay()..LastToldDay().
    THijriMonth MonthOf(int64_t Day) const { return MonthAt(Day).Month; }
    // The same with the month's first day and length.
    TMonthAt MonthAt(int64_t Day) const;

private:
    static constexpr int MonthsPerYear = HijriMonthsPerYear;
    struct TYear {
        // Set, with release, once FirstDays hold the year: a reader that
        // sees it needs no lock.
        std::atomic<bool> Built{false};
        std::array<int32_t, MonthsPerYear> FirstDays{};
    };
    // Years come in blocks made when first needed: the ten thousand years
    // of a table would otherwise take half a megabyte from the start.
    static constexpr int YearsPerBlock = 64;
    struct TBlock {
        std::array<TYear, YearsPerBlock> Years;
    };
    const TYear& YearOf(THijriMonth Month) const;
    int64_t BuiltFirstDay(THijriMonth Month) const;
    [[noreturn]] static void OutsideTable();

    TCalculationMethod FId;
    std::unique_ptr<const TCalendarMethod> FMethod;
    THijriMonth FFirstMonth;
    THijriMonth FLastMonth;
    THijriMonth FFirstYearStart; // Muharram of the first month's year
    int64_t FFirstDay;
    int64_t FEndDay;
    const TPackedMonths* FPacked = nullptr;
    std::size_t FBlockCount = 0;
    std::unique_ptr<std::atomic<TBlock*>[]> FBlocks;
    mutable std::mutex FBlockLock; // held only to make a block or build a year
};
