#pragma once

#include "engine/DatePack.h"

#include <QDateTime>
#include <functional>

// The one clock of the program: local civil time, no time zone arithmetic.
QDateTime CurrentDateTime();
// Today as a Gregorian date record.
TDatePack CurrentDatePack();

// Tests replace the clock; an empty function restores the system clock.
void SetClockSource(std::function<QDateTime()> Source);
