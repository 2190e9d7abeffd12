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

// For tests only: MOONLEAF_NOW="YYYY-MM-DD HH:MM[:SS]" starts the clock at
// that local moment when the program starts, and it runs on from there at
// the system clock's pace, so that a desktop test can stand a few seconds
// before an evening of its choosing. False, and the clock left as it was,
// when the variable is unset or not such a moment.
constexpr const char* NowVariable = "MOONLEAF_NOW";
bool UseClockFromEnvironment();
