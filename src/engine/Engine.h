#pragma once

// The whole calendar engine: dates, the Moon, conversion, names, holy days.
#include "engine/CalendarNames.h"
#include "engine/DatePack.h"
#include "engine/EngineMessages.h"
#include "engine/HijriConversion.h"
#include "engine/HijriEvents.h"
#include "engine/Moon.h"
#include "engine/Ranges.h"
#include "engine/TodayText.h"
