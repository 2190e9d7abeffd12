#include "engine/TodayText.h"

#include "engine/CalendarNames.h"
#include "engine/HijriConversion.h"
#include "engine/HijriEvents.h"

std::string TodayText(const TDatePack& Gregorian, int Correction, TDatePack& Hijri) {
    GregorianToHijri(Gregorian, Correction, Hijri);
    std::string text = HijriDateToStr(Hijri) + "\r\n" + GregorianDateToStr(Gregorian);
    if (Correction != 0)
        text += "\r\nHijri Date Adjusted by " + std::to_string(Correction) + " day(s)";
    auto const holyDay = HijriEventNameOf(Hijri);
    if (!holyDay.empty())
        text += "\r\n\r\n** Today is " + holyDay;
    return text;
}
