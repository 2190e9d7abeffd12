#pragma once

#include "engine/CalculationMethod.h"
#include "engine/MonthStarts.h"
#include "engine/MonthTable.h"

#include <QString>
#include <optional>
#include <vector>

class TIniFile;

// When the program asks, on the evening of the 29th of a Hijri month,
// whether the new crescent was seen.
enum class TSightingChoice {
    Never,
    HolyMonths, // before Ramadhan, Shawwal and Dhu Al-Hijjah (the default)
    EveryMonth,
};

// The calendar's own preferences, kept in the settings file beside the
// others with the same profile rules:
//   [Calendar]     Method=calculated | umm-al-qura | civil
//                  SightingQuestion=never | ramadhan-shawwal-dhu-al-hijjah | every-month
//                  HolyDayReminders=0|1, FastingDays=0|1, DayFromSunset=0|1
//                  Place=LAT,LON (empty: the time zone's place)
//                  SightingAsked=1447-08, LastReminded=2026-03-19
//   [MonthStarts]  one announced month start a line, Hijri year and month =
//                  Gregorian first day: 1447-09=2026-02-18
// More of the calendar's choices join this record and its two functions.
struct TCalendarSettings {
    TCalculationMethod Method = DefaultCalculationMethod;
    // In month order. Kept as the file says them: whether each can stand
    // with the others is the calendar's business (THijriCalendar::Refused).
    std::vector<TMonthStart> MonthStarts{};
    TSightingChoice SightingQuestion = TSightingChoice::HolyMonths;
    bool HolyDayReminders = false;
    // The Sunnah fasting days marked in the calendar and reminded.
    bool FastingDays = false;
    // "Today" in Hijri terms moves on at sunset.
    bool DayFromSunset = false;
    // A place as typed ("21.4225,39.8262"); empty for the time zone's place.
    // Read through ParsePlace where it is used.
    QString Place{};

    // Records of what the program did, not choices: the month whose 29th
    // evening's question was asked, and the last day a reminder was given
    // for. Like the announced starts, the preferences' defaults keep them.
    std::optional<THijriYearMonth> SightingAsked{};
    TDatePack LastReminded{}; // the empty date: none yet

    bool operator==(const TCalendarSettings&) const = default;
};

// Reads what the file holds. A missing or unknown value reads as the
// default; a [MonthStarts] line that is not "YYYY-MM=YYYY-MM-DD" is not read
// (and stays in the file as it is).
void ReadCalendarSettings(const TIniFile& File, TCalendarSettings& S);

// Writes S into the file's text. A key is written only when its value
// differs from the default or the file has it already, so that a file from
// before these keys keeps every byte while nothing of them is chosen. A
// [MonthStarts] line of a month no longer announced is removed.
void WriteCalendarSettings(TIniFile& File, const TCalendarSettings& S);

// Takes into Working (a preferences dialog's copy, about to be stored) what
// records events rather than choices, from the record in force: an answer
// given or a start announced while the dialog was open is not undone by it.
void TakeCalendarRecords(TCalendarSettings& Working, const TCalendarSettings& InForce);
