#pragma once

#include "engine/CalculationMethod.h"
#include "engine/HijriCalendar.h"
#include "engine/MonthTable.h"

#include <vector>

// The years Umm al-Qura's own tables cover (ICU's islamic-umalqura data);
// outside them the calculated calendar stands in.
constexpr int32_t FirstUmmAlQuraYear = 1300;
constexpr int32_t LastUmmAlQuraYear = 1600;

// The month table of a calculation method, built on first use and kept for
// the run: the calculated one from the engine, Umm al-Qura and the civil
// calendar from ICU.
const TMonthTable& MonthTableOf(TCalculationMethod Method);

// The calendar of Method with the correction and the announced starts; the
// starts that cannot stand are left out (THijriCalendar::Refused).
THijriCalendar MakeHijriCalendar(TCalculationMethod Method, int Correction,
                                 const std::vector<TMonthStart>& Starts);
