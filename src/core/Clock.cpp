#include "core/Clock.h"

#include <utility>

namespace {
std::function<QDateTime()>& Source() {
    static std::function<QDateTime()> source;
    return source;
}
const QDate DateTimeOrigin(1899, 12, 30);
} // namespace

QDateTime CurrentDateTime() {
    auto const& source = Source();
    return source ? source() : QDateTime::currentDateTime();
}

TDateTime ToDateTimeValue(const QDateTime& Value) {
    auto const days = static_cast<double>(DateTimeOrigin.daysTo(Value.date()));
    auto const fraction = Value.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the origin the fraction still counts forward from midnight, so
    // its sign follows the date part.
    return days < 0 ? days - fraction : days + fraction;
}

TDatePack CurrentDatePack() {
    TDatePack today;
    DateTimeToDatePack(today, ToDateTimeValue(CurrentDateTime()));
    return today;
}

void SetClockSource(std::function<QDateTime()> Source_) {
    Source() = std::move(Source_);
}
