#pragma once

// The whole calendar engine: dates, the Moon, conversion, calculation
// methods and their month tables, announced month starts, the calendar that
// answers for every day, names, holy days and fasting days.
#include "engine/CalculatedMethod.h"
#include "engine/CalculationMethod.h"
#include "engine/CalendarNames.h"
#include "engine/ConversionStatus.h"
#include "engine/DatePack.h"
#include "engine/FastingDays.h"
#include "engine/HijriCalendar.h"
#include "engine/HijriConversion.h"
#include "engine/HijriEvents.h"
#include "engine/HolyDays.h"
#include "engine/MonthStarts.h"
#include "engine/MonthTable.h"
#include "engine/Moon.h"
#include "engine/Ranges.h"
#include "engine/TodayText.h"
