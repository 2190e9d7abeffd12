#include "engine/TodayText.h"

#include "engine/CalendarNames.h"
#include "engine/HijriConversion.h"
#include "engine/HijriEvents.h"

std::string CorrectionLine(int Correction) {
    return "Hijri Date Adjusted by " + std::to_string(Correction) + " day(s)";
}

std::string BothDatesText(const TDatePack& Hijri, const TDatePack& Gregorian) {
    return HijriDateToStr(Hijri) + " = " + GregorianDateToStr(Gregorian);
}

std::string TodayText(const TDatePack& Gregorian, int Correction, TDatePack& Hijri) {
    GregorianToHijri(Gregorian, Correction, Hijri);
    std::string text = HijriDateToStr(Hijri) + "\r\n" + GregorianDateToStr(Gregorian);
    if (Correction != 0)
        text += "\r\n" + CorrectionLine(Correction);
    auto const holyDay = HijriEventNameOf(Hijri);
    if (!holyDay.empty())
        text += "\r\n\r\n** Today is " + holyDay;
    return text;
}
