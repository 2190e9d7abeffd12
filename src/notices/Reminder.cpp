#include "notices/Reminder.h"

#include "core/DateTexts.h"
#include "engine/FastingDays.h"
#include "engine/HijriEvents.h"
#include "engine/MonthPage.h"
#include "notices/ShortHijriDate.h"
#include "sunset/HijriToday.h"

#include <QCoreApplication>

namespace {

// The texts by when (tomorrow, today) and what (holy day, fast, both);
// %1 is the holy day's name or the fast's, %2 the Hijri date.
struct TReminderTexts {
    const char* HolyDay;
    const char* Fast;
    const char* Both; // %1 the holy day
};
constexpr TReminderTexts TomorrowTexts = {
    QT_TRANSLATE_NOOP("Reminder", "Tomorrow: %1 (%2)"),
    QT_TRANSLATE_NOOP("Reminder", "Tomorrow: a Sunnah fast, %1 (%2)"),
    QT_TRANSLATE_NOOP("Reminder", "Tomorrow: %1, and a Sunnah fast (%2)"),
};
constexpr TReminderTexts TodayTexts = {
    QT_TRANSLATE_NOOP("Reminder", "Today: %1 (%2)"),
    QT_TRANSLATE_NOOP("Reminder", "Today: a Sunnah fast, %1 (%2)"),
    QT_TRANSLATE_NOOP("Reminder", "Today: %1, and a Sunnah fast (%2)"),
};
//: After a reminder whose day depends on a month start nobody has announced.
constexpr const char* SubjectToSighting =
    QT_TRANSLATE_NOOP("Reminder", "%1 — subject to the crescent being seen");

QString Tr(const char* Text) {
    return QCoreApplication::translate("Reminder", Text);
}

int HolyDayOn(const THijriCalendar& Calendar, int64_t Day) {
    THijriDay told;
    if (Calendar.DayOf(DateFromDayNumber(Day), told) == TConversionStatus::OutOfRange)
        return NoHijriEvent;
    return FindHijriEvent(told.Hijri.Month, told.Hijri.Day);
}

bool Before(const TDatePack& A, const TDatePack& B) {
    return DayNumber(A.Year, A.Month, A.Day) < DayNumber(B.Year, B.Month, B.Day);
}

} // namespace

std::optional<TReminder> ReminderAt(const THijriCalendar& Calendar,
                                    const TCalendarSettings& Settings, const QDateTime& Moment,
                                    const std::optional<TPlace>& Place) {
    if (!Settings.HolyDayReminders && !Settings.FastingDays)
        return std::nullopt; // before the day is worked out (sunset and all)
    auto const date = HijriTodayAt(Moment, true, Place).Gregorian;
    TDatePack const day{date.day(), date.month(), date.year()};
    if (!IsEmptyDatePack(Settings.LastReminded) && !Before(Settings.LastReminded, day))
        return std::nullopt;
    return ReminderOf(Calendar, Settings, day, date > Moment.date());
}

std::optional<TReminder> ReminderOf(const THijriCalendar& Calendar,
                                    const TCalendarSettings& Settings, const TDatePack& Day,
                                    bool Tomorrow) {
    if (!Settings.HolyDayReminders && !Settings.FastingDays)
        return std::nullopt;
    THijriDay told;
    if (Calendar.DayOf(Day, told) == TConversionStatus::OutOfRange)
        return std::nullopt;
    auto const number = DayNumber(Day.Year, Day.Month, Day.Day);
    auto const event = FindHijriEvent(told.Hijri.Month, told.Hijri.Day);
    // A holy day of several days (Laylat-ul-Qadr, The Hajj) is reminded
    // before its first.
    bool const holyDay = Settings.HolyDayReminders && event != NoHijriEvent &&
                         HolyDayOn(Calendar, number - 1) != event;
    auto const fast = Settings.FastingDays
                          ? FindFastingDay(told.Hijri, DayOfWeek(Day.Year, Day.Month, Day.Day))
                          : NoFastingDay;
    if (!holyDay && fast == NoFastingDay)
        return std::nullopt;

    TReminder reminder;
    reminder.Day = Day;
    reminder.Tomorrow = Tomorrow;
    auto const& texts = reminder.Tomorrow ? TomorrowTexts : TodayTexts;
    auto const holyName = holyDay ? HolyDayNameOf(told.Hijri) : QString();
    auto const* const fastRow =
        fast != NoFastingDay ? &FastingDays.at(static_cast<std::size_t>(fast)) : nullptr;
    auto const hijriDate = ShortHijriDate(told.Hijri);
    if (holyDay && fastRow)
        reminder.Text = Tr(texts.Both).arg(holyName, hijriDate);
    else if (holyDay)
        reminder.Text = Tr(texts.HolyDay).arg(holyName, hijriDate);
    else
        reminder.Text = Tr(texts.Fast).arg(FastingRowName(fast), hijriDate);
    // Mondays and Thursdays come whatever the Moon does; every other day
    // waits on the month's start, unless it was announced.
    auto const weekdayFast = !holyDay && fastRow->Weekday != 0;
    if (!told.Announced && !weekdayFast)
        reminder.Text = Tr(SubjectToSighting).arg(reminder.Text);
    return reminder;
}
