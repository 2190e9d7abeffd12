#include "shell/TodayInForce.h"

#include "core/Clock.h"
#include "core/DateTexts.h"
#include "engine/Ranges.h"
#include "settings/Settings.h"
#include "sunset/HijriToday.h"
#include "sunset/PlaceInForce.h"

namespace {

// The place is read only where the day begins at sunset: tzdata's tables
// are no cost of a calendar counted from midnight.
std::optional<TPlace> PlaceIfNeeded() {
    return Settings.Calendar.DayFromSunset ? PlaceInForce(Settings.Calendar) : std::nullopt;
}

} // namespace

TToldToday TodayInForce(const THijriCalendar& Calendar) {
    return TellToday(Calendar, CurrentDateTime(), Settings.Calendar.DayFromSunset, PlaceIfNeeded());
}

TDatePack TodayCellDate() {
    if (!Settings.Calendar.DayFromSunset)
        return CurrentDatePack();
    auto const date =
        HijriTodayAt(CurrentDateTime(), true, PlaceInForce(Settings.Calendar)).Gregorian;
    // The evening of 31 December 9999 would lead past the last page the
    // calendar shows (a software-error box at start); the day stays the
    // clock's, as the tip then tells the Gregorian date alone.
    if (date.year() > LastShownYear)
        return CurrentDatePack();
    return TDatePack{date.day(), date.month(), date.year()};
}

QString DayDescription(const THijriCalendar& Page, const TDatePack& HDate, const TDatePack& GDate,
                       const QString& HDateStr) {
    THijriDay told;
    Page.DayOf(GDate, told);
    auto notes = DayNotes(told);
    if (Settings.Calendar.DayFromSunset) {
        auto const today = TodayInForce(Page);
        if (today.SinceEvening && today.Gregorian == GDate)
            notes = TodayNotes(today);
    }
    if (!HolyDayDescriptionOf(HDate).isEmpty())
        return WithNotes(HDateStr, notes); // a holy day: its description says it all
    return BothCalendarsText(WithNotes(HijriDateText(HDate), notes), GDate);
}
