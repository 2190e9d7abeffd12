#pragma once

#include "engine/DatePack.h"

#include <QString>

// "1 Shawwal 1448": a Hijri date in a notice, its numbers in the user's
// digits and without group separators.
QString ShortHijriDate(const TDatePack& Hijri);
// "1 Shawwal": the same without the year.
QString ShortHijriDay(const TDatePack& Hijri);
