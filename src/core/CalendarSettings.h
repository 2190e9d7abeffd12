#pragma once

#include "engine/CalculationMethod.h"
#include "engine/MonthStarts.h"

#include <QString>
#include <optional>
#include <vector>

class TIniFile;

// The calendar's own preferences, kept in the settings file beside the
// others with the same profile rules:
//   [Calendar]     Method=calculated | umm-al-qura | civil
//   [MonthStarts]  one announced month start a line, Hijri year and month =
//                  Gregorian first day: 1447-09=2026-02-18
// More of the calendar's choices join this record and its two functions.
struct TCalendarSettings {
    TCalculationMethod Method = DefaultCalculationMethod;
    // In month order. Kept as the file says them: whether each can stand
    // with the others is the calendar's business (THijriCalendar::Refused).
    std::vector<TMonthStart> MonthStarts;
    bool operator==(const TCalendarSettings&) const = default;
};

// Reads what the file holds. A missing or unknown method reads as the
// default; a [MonthStarts] line that is not "YYYY-MM=YYYY-MM-DD" is not read
// (and stays in the file as it is).
void ReadCalendarSettings(const TIniFile& File, TCalendarSettings& S);

// Writes S into the file's text. A key is written only when its value
// differs from the default or the file has it already, so that a file from
// before these keys keeps every byte while nothing of them is chosen. A
// [MonthStarts] line of a month no longer announced is removed.
void WriteCalendarSettings(TIniFile& File, const TCalendarSettings& S);

// "1447-09", the key of a month's line.
QString MonthStartKey(int32_t Year, int32_t Month);
// The month of a key, or nothing for a key that is not one.
std::optional<TMonthStart> ParseMonthStart(const QString& Key, const QString& Value);
