#pragma once

#include "core/CalendarSettings.h"
#include "engine/HijriCalendar.h"
#include "sunset/Place.h"

#include <QDateTime>
#include <QString>
#include <optional>

// Asked on the evening of the 29th of a Hijri month: was the new crescent
// seen tonight? Yes, and the next month begins tomorrow; no, and this month
// has its 30th day tomorrow. Either answer becomes an announced month start.
struct TSightingQuestion {
    TDatePack Evening;     // the Gregorian date whose Hijri date is the 29th
    THijriYearMonth Month; // the month whose 29th it is
    TMonthStart IfSeen;    // the next month begins the day after Evening
    TMonthStart IfNotSeen; // a day later: Month has 30 days
    QDateTime From;        // the evening: sunset where the place is known, else 19:30
    QDateTime Until;       // the next morning, when "tonight" no longer fits
    bool operator==(const TSightingQuestion&) const = default;
};

// The question to ask at Moment, if any: Moment lies in the evening (From..
// Until) after a day that Calendar tells as the 29th of a month; the month
// that would begin next is one Settings.SightingQuestion asks about; this
// month's question has not been asked (Settings.SightingAsked); and nobody
// announced the next month's start already. Place: where the evening's
// sunset is reckoned (none: 19:30).
std::optional<TSightingQuestion> SightingQuestionAt(const THijriCalendar& Calendar,
                                                    const TCalendarSettings& Settings,
                                                    const QDateTime& Moment,
                                                    const std::optional<TPlace>& Place);

// The texts: "Was the new crescent seen tonight?"; the two answers, which
// name their days ("Yes: tomorrow is 1 Ramadhan", "No: tomorrow is 30
// Sha'ban"; "today" when shown at a Moment past midnight); "Ask later"; and
// a line that says what an answer does.
QString SightingQuestionText();
QString SightingYesText(const TSightingQuestion& Question, const QDateTime& Moment = {});
QString SightingNoText(const TSightingQuestion& Question, const QDateTime& Moment = {});
QString SightingLaterText();
QString SightingBodyText(const TSightingQuestion& Question);
