#include "core/Clock.h"

#include <utility>

namespace {
std::function<QDateTime()>& Source() {
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime CurrentDateTime() {
    auto const& source = Source();
    return source ? source() : QDateTime::currentDateTime();
}

TDatePack CurrentDatePack() {
    // The clock's own year, month and day: both sides count the proleptic
    // Gregorian calendar, so a detour through a day count adds nothing.
    auto const date = CurrentDateTime().date();
    // The engine's dates start at 1 January of year 1; anything else is the
    // empty date.
    if (!date.isValid() || date.year() < 1)
        return TDatePack{};
    return TDatePack{date.day(), date.month(), date.year()};
}

void SetClockSource(std::function<QDateTime()> Source_) {
    Source() = std::move(Source_);
}
