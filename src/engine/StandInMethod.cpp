#include "engine/StandInMethod.h"

#include <algorithm>

TStandInMethod::TStandInMethod(std::unique_ptr<const TCalendarMethod> Own, THijriMonth OwnFirst,
                               THijriMonth OwnLast, const TMonthTable& StandIn)
    : FOwn(std::move(Own)), FOwnFirst(OwnFirst), FOwnLast(OwnLast), FStandIn(StandIn) {
    TMonthSpan first;
    FOwn->Months(FOwnFirst, {&first, 1});
    TMonthSpan last;
    FOwn->Months(FOwnLast, {&last, 1});
    auto const base = [this](THijriMonth Month) { return FStandIn.FirstDay(Month); };
    std::vector<TFixedStart> before;
    SpreadBefore(base, FStandIn.FirstMonth(), {FOwnFirst, first.FirstDay}, before);
    FMoved.assign(before.rbegin(), before.rend());
    // The month after the own ones begins where the last own one ends.
    TFixedStart const after{FOwnLast + 1, last.FirstDay + last.Length};
    FMoved.push_back(after);
    SpreadAfter(base, FStandIn.LastMonth(), after, FMoved);
}

int64_t TStandInMethod::StandInFirstDay(THijriMonth Month) const {
    return MovedFirstDay(FMoved, Month).value_or(FStandIn.FirstDay(Month));
}

void TStandInMethod::Months(THijriMonth From, std::span<TMonthSpan> Out) const {
    auto const count = static_cast<THijriMonth>(Out.size());
    // First days of From..From + count; each month ends where the next begins.
    std::vector<int64_t> firstDays(Out.size() + 1);
    for (THijriMonth month = From; month <= From + count;) {
        auto const at = static_cast<std::size_t>(month - From);
        if (!OwnMonth(month)) {
            firstDays[at] = StandInFirstDay(month);
            ++month;
            continue;
        }
        // A run of own months in one call: the own method may be slow to ask.
        auto const end = std::min(From + count, FOwnLast);
        std::vector<TMonthSpan> own(static_cast<std::size_t>(end - month + 1));
        FOwn->Months(month, own);
        for (std::size_t i = 0; i < own.size(); ++i)
            firstDays[at + i] = own[i].FirstDay;
        month = end + 1;
    }
    for (std::size_t i = 0; i < Out.size(); ++i)
        Out[i] = {firstDays[i], static_cast<int>(firstDays[i + 1] - firstDays[i])};
}
