#pragma once

#include "engine/DatePack.h"

#include <QDateTime>
#include <functional>

// The one clock of the program: local civil time, no time zone arithmetic.
QDateTime CurrentDateTime();
// Today as a Gregorian date record.
TDatePack CurrentDatePack();
// Days since 30 December 1899 with the time of day as fraction.
TDateTime ToDateTimeValue(const QDateTime& Value);

// Tests replace the clock; an empty function restores the system clock.
void SetClockSource(std::function<QDateTime()> Source);
