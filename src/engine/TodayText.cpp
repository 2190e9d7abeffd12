/*
 * Builds the texts that tell days in both calendars: a day's description, a one-line pair of
 * dates, and the Hijri header of a Gregorian month's page. Each asks THijriCalendar::DayOf for the
 * Hijri date of a Gregorian day.
 */
#include "engine/TodayText.h"

#include "engine/CalendarNames.h"
#include "engine/HijriEvents.h"

std::string CorrectionLine(int Correction) {
    return "Hijri Date Adjusted by " + std::to_string(Correction) + " day(s)";
}

std::string BothDatesText(const TDatePack& Hijri, const TDatePack& Gregorian) {
    return HijriDateToStr(Hijri) + " = " + GregorianDateToStr(Gregorian);
}

std::string TodayText(const THijriCalendar& Calendar, const TDatePack& Gregorian, THijriDay& Day) {
    // Reset first, so an out-of-range answer leaves Day empty instead of keeping a value the
    // caller passed in.
    Day = THijriDay{};
    if (Calendar.DayOf(Gregorian, Day) == TConversionStatus::OutOfRange)
        return GregorianDateToStr(Gregorian);
    std::string text = HijriDateToStr(Day.Hijri) + "\r\n" + GregorianDateToStr(Gregorian);
    if (Calendar.Correction() != 0)
        text += "\r\n" + CorrectionLine(Calendar.Correction());
    auto const holyDay = HijriEventNameOf(Day.Hijri);
    if (!holyDay.empty())
        text += "\r\n\r\n** Today is " + holyDay;
    return text;
}

std::string PageHijriText(const THijriCalendar& Calendar, int32_t Year, int32_t Month) {
    THijriDay first;
    THijriDay last;
    Calendar.DayOf(TDatePack{1, Month, Year}, first);
    // Walks back from the month's last day until DayOf answers. Near the end of 9999, the latest
    // day that has a Hijri date then names the year.
    for (auto day = DaysInGregorianMonth(Year, Month);
         day >= 1 &&
         Calendar.DayOf(TDatePack{day, Month, Year}, last) == TConversionStatus::OutOfRange;
         --day) {
    }
    auto text = HijriMonthName(first.Hijri.Month);
    auto const lastName = HijriMonthName(last.Hijri.Month);
    if (lastName != text)
        text += " - " + lastName;
    // The year comes from the last day, so a page that crosses a Hijri new year shows the later
    // year.
    return text + ", " + std::to_string(last.Hijri.Year);
}
