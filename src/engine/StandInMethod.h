#pragma once

#include "engine/MonthStarts.h"
#include "engine/MonthTable.h"

#include <memory>
#include <vector>

// A method that tells some months from its own tables (Umm al-Qura: the
// years 1300..1600 A.H.) and lends the others from a stand-in table. Where
// the two meet, the stand-in's months next to the seam give way as around an
// announced start (SpreadMonthStarts), so every month stays 29 or 30 days and
// no day is skipped or told twice. OwnMonth() tells which months are whose.
class TStandInMethod final : public TCalendarMethod {
public:
    // Own must tell OwnFirst..OwnLast; StandIn every other month.
    TStandInMethod(std::unique_ptr<const TCalendarMethod> Own, THijriMonth OwnFirst,
                   THijriMonth OwnLast, const TMonthTable& StandIn);

    THijriMonth FirstMonth() const override { return FStandIn.FirstMonth(); }
    THijriMonth LastMonth() const override { return FStandIn.LastMonth(); }
    void Months(THijriMonth From, std::span<TMonthSpan> Out) const override;
    bool OwnMonth(THijriMonth Month) const override {
        return Month >= FOwnFirst && Month <= FOwnLast;
    }

private:
    int64_t StandInFirstDay(THijriMonth Month) const;

    std::unique_ptr<const TCalendarMethod> FOwn;
    THijriMonth FOwnFirst;
    THijriMonth FOwnLast;
    const TMonthTable& FStandIn;
    std::vector<TFixedStart> FMoved; // the stand-in's months that give way, by month
};
