#include "core/Clock.h"

#include <QElapsedTimer>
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

bool UseClockFromEnvironment() {
    auto const text = qEnvironmentVariable(NowVariable).trimmed();
    if (text.isEmpty())
        return false;
    auto start = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!start.isValid())
        start = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!start.isValid())
        return false;
    // Runs on by a monotonic timer: the system clock may be set meanwhile.
    QElapsedTimer running;
    running.start();
    SetClockSource([start, running] { return start.addMSecs(running.elapsed()); });
    return true;
}
