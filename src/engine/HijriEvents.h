#pragma once

#include "engine/DatePack.h"

#include <array>
#include <string>
#include <string_view>

struct THijriEvent {
    std::string_view Day;   // Hijri day of the month, decimal text
    std::string_view Month; // Hijri month 1..12, decimal text
    std::string_view Bitmap;
    std::string_view Name;
    std::string_view Description;
};

constexpr int HijriEventCount = 10;
constexpr int NoHijriEvent = -1;

extern const std::array<THijriEvent, HijriEventCount> HijriEvents;

// Note the order: month first, day second.
int FindHijriEvent(int Month, int Day);
std::string HijriEventName(int Month, int Day);
std::string HijriEventNameOf(const TDatePack& Hijri);
std::string HijriEventDescription(int Month, int Day);
std::string HijriEventDescriptionOf(const TDatePack& Hijri);
// Index outside 0..9 throws std::out_of_range.
std::string HijriEventBitmapName(int Index);
