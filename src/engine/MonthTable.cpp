/*
 * Converts Hijri year and month pairs to month numbers and back, and gives TMonthTable its
 * look-ups. A table built on a packed build-time table answers each first day with a block look-up
 * and a bit count, and TPackedMethod lets Method() answer from the same blocks. A table built on a
 * method asks it for one Hijri year of months the first time that year is needed. It keeps the
 * first days in blocks of 64 years, each made on demand, and uses a mutex with acquire/release
 * flags so that built years are read without the lock. MonthAt guesses a day's month from the mean
 * lunation, then steps to the exact month.
 */
#include "engine/MonthTable.h"

#include "engine/HijriConversion.h"
#include "engine/Rounding.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr int MonthsPerYear = HijriMonthsPerYear;

// A packed table's months as a method tells them, for those who ask the
// method itself.
class TPackedMethod final : public TCalendarMethod {
public:
    explicit TPackedMethod(const TPackedMonths& Packed) : FPacked(Packed) {}
    THijriMonth FirstMonth() const override { return FPacked.FirstMonth; }
    THijriMonth LastMonth() const override { return FPacked.LastMonth; }
    void Months(THijriMonth From, std::span<TMonthSpan> Out) const override {
        // Each first day after the first comes from the next packed start, so the index runs one
        // past the last month asked for. The extra start the blocks hold past the last month
        // covers that.
        auto index = From - FPacked.FirstMonth;
        auto first = PackedFirstDay(FPacked, index);
        for (auto& month : Out) {
            auto const next = PackedFirstDay(FPacked, ++index);
            month = {first, static_cast<int>(next - first)};
            first = next;
        }
    }

private:
    const TPackedMonths& FPacked;
};

} // namespace

THijriMonth HijriMonthNumber(int32_t Year, int32_t Month) {
    // Example: year 1447, month 9 gives 1446 * 12 + 8 = 17360.
    auto const astronomical = static_cast<int64_t>(Year > 0 ? Year : Year + 1); // 1 B.H. is 0
    return (astronomical - 1) * MonthsPerYear + (Month - 1);
}

THijriYearMonth HijriYearMonth(THijriMonth Number) {
    // FloorDiv sends negative numbers to the earlier year. Example: -4 gives astronomical 0 and
    // month -4 + 12 + 1 = 9, which is year -1 (1 B.H.), month 9.
    auto const astronomical = FloorDiv(Number, MonthsPerYear) + 1;
    auto const month = Number - (astronomical - 1) * MonthsPerYear + 1; // [1, 12]
    auto const year = astronomical > 0 ? astronomical : astronomical - 1;
    return {static_cast<int32_t>(year), static_cast<int32_t>(month)};
}

TMonthTable::TMonthTable(TCalculationMethod Id, std::unique_ptr<const TCalendarMethod> Method)
    : FId(Id), FMethod(std::move(Method)), FFirstMonth(FMethod->FirstMonth()),
      FLastMonth(FMethod->LastMonth()),
      FFirstYearStart(FloorDiv(FFirstMonth, MonthsPerYear) * MonthsPerYear) {
    // Checked after the initializers have already asked FMethod for its month range.
    if (FLastMonth < FFirstMonth)
        throw std::logic_error("a calculation method without months");
    TMonthSpan first;
    FMethod->Months(FFirstMonth, {&first, 1});
    TMonthSpan last;
    FMethod->Months(FLastMonth, {&last, 1});
    FFirstDay = first.FirstDay;
    FEndDay = last.FirstDay + last.Length;
    // Years are counted from the Muharram of the first month's year, so a partial first year gets
    // its own slot. The block count is rounded up.
    auto const years = static_cast<std::size_t>((FLastMonth - FFirstYearStart) / MonthsPerYear + 1);
    FBlockCount = (years + YearsPerBlock - 1) / YearsPerBlock;
    FBlocks = std::make_unique<std::atomic<TBlock*>[]>(FBlockCount);
}

TMonthTable::TMonthTable(TCalculationMethod Id, const TPackedMonths& Packed)
    : FId(Id), FMethod(std::make_unique<TPackedMethod>(Packed)), FFirstMonth(Packed.FirstMonth),
      FLastMonth(Packed.LastMonth),
      FFirstYearStart(FloorDiv(FFirstMonth, MonthsPerYear) * MonthsPerYear),
      FFirstDay(PackedFirstDay(Packed, 0)),
      FEndDay(PackedFirstDay(Packed, FLastMonth - FFirstMonth + 1)), FPacked(&Packed) {
    // Every month plus the one start past the last must fit in the blocks.
    auto const starts = static_cast<std::size_t>(FLastMonth - FFirstMonth + 2);
    if (FLastMonth < FFirstMonth || Packed.Blocks.size() * MonthsPerPackedBlock < starts)
        throw std::logic_error("a packed month table without its months");
}

TMonthTable::~TMonthTable() {
    for (std::size_t i = 0; i < FBlockCount; ++i)
        delete FBlocks[i].load(std::memory_order_relaxed);
}

const TMonthTable::TYear& TMonthTable::YearOf(THijriMonth Month) const {
    // Month is at least FFirstMonth, which FirstDay checks, so index is never negative.
    auto const index = (Month - FFirstYearStart) / MonthsPerYear;
    auto& slot = FBlocks[static_cast<std::size_t>(index / YearsPerBlock)];
    auto* block = slot.load(std::memory_order_acquire);
    if (!block) {
        std::lock_guard const lock(FBlockLock);
        // Checked again under the lock, since another thread may have made the block in the
        // meantime.
        block = slot.load(std::memory_order_relaxed);
        if (!block) {
            block = new TBlock;
            slot.store(block, std::memory_order_release);
        }
    }
    auto& year = block->Years[static_cast<std::size_t>(index % YearsPerBlock)];
    if (year.Built.load(std::memory_order_acquire))
        return year;
    std::lock_guard const lock(FBlockLock);
    // Checked again under the lock, since another thread may have built the year while this one
    // waited.
    if (!year.Built.load(std::memory_order_relaxed)) {
        auto const yearStart = FFirstYearStart + index * MonthsPerYear;
        // Months of the first or last year that fall outside the table are not asked for. Their
        // slots keep 0 and are never read.
        auto const from = std::max(yearStart, FFirstMonth);
        auto const to = std::min(yearStart + MonthsPerYear - 1, FLastMonth);
        std::vector<TMonthSpan> spans(static_cast<std::size_t>(to - from + 1));
        FMethod->Months(from, spans);
        for (std::size_t i = 0; i < spans.size(); ++i)
            year.FirstDays[static_cast<std::size_t>(from - yearStart) + i] =
                static_cast<int32_t>(spans[i].FirstDay);
        year.Built.store(true, std::memory_order_release);
    }
    return year;
}

void TMonthTable::OutsideTable() {
    throw std::out_of_range("Hijri month outside the calculation method's table");
}

int64_t TMonthTable::BuiltFirstDay(THijriMonth Month) const {
    // The start past the last month is not kept in any year, so it comes from FEndDay.
    if (Month == FLastMonth + 1)
        return FEndDay;
    auto const& year = YearOf(Month);
    return year.FirstDays[static_cast<std::size_t>((Month - FFirstYearStart) % MonthsPerYear)];
}

TMonthAt TMonthTable::MonthAt(int64_t Day) const {
    if (Day < FFirstDay || Day >= FEndDay)
        throw std::out_of_range("day outside the calculation method's table");
    // Months keep close to the mean lunation: the estimate is off by a month
    // at most, and the steps below put it right.
    auto month = FFirstMonth + FloorInt(static_cast<double>(Day - FFirstDay) / SynodicMonth);
    // Clamped so the first FirstDay call stays inside the table.
    month = std::clamp(month, FFirstMonth, FLastMonth);
    auto first = FirstDay(month);
    while (first > Day)
        first = FirstDay(--month);
    auto next = FirstDay(month + 1);
    while (next <= Day) {
        first = next;
        next = FirstDay(++month + 1);
    }
    return {month, first, static_cast<int>(next - first)};
}
