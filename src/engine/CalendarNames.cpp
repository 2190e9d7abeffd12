/*
 * Turns month numbers and dates into English text for both calendars. Both name tables are read
 * through one range check that throws for a month outside 1..12. Both date formatters share one
 * builder that writes day, ordinal suffix, month, comma, the year's magnitude and an era suffix
 * chosen by the year's sign.
 */
#include "engine/CalendarNames.h"

#include <cstdlib>
#include <stdexcept>

const std::array<std::string_view, 12> GregorianMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

const std::array<std::string_view, 12> HijriMonthNames = {
    "Muharram", "Safar",   "Rabi' Al-Awwal", "Rabi' Al-Thani", "Jumada Al-Awwal", "Jumada Al-Thani",
    "Rajab",    "Sha'ban", "Ramadhan",       "Shawwal",        "Dhu Al-Qi'da",    "Dhu Al-Hijjah"};

namespace {

const std::string_view& MonthEntry(const std::array<std::string_view, 12>& table, int month) {
    if (month < 1 || month > 12)
        throw std::out_of_range("month outside 1..12: " + std::to_string(month));
    return table[static_cast<size_t>(month - 1)];
}

// Day, suffix, month name, ", ", year and the era suffix of its sign.
std::string DateText(const TDatePack& d, const std::array<std::string_view, 12>& names,
                     const char* era, const char* beforeEra) {
    std::string text = std::to_string(d.Day) + OrdinalSuffix(d.Day);
    text += MonthEntry(names, d.Month);
    text += ", ";
    // Widened first: the magnitude of the most negative 32-bit year does not fit.
    text += std::to_string(std::llabs(static_cast<long long>(d.Year)));
    // Year 0 counts as within the era: -5 gives "5 B.C." (or " B.H."), 0 gives "0 C.E.".
    text += d.Year >= 0 ? era : beforeEra;
    return text;
}

} // namespace

std::string GregorianMonthName(int Month) {
    return std::string(MonthEntry(GregorianMonthNames, Month));
}

std::string HijriMonthName(int Month) {
    return std::string(MonthEntry(HijriMonthNames, Month));
}

std::vector<std::string> CreateHijriMonthList() {
    return std::vector<std::string>(HijriMonthNames.begin(), HijriMonthNames.end());
}

std::string OrdinalSuffix(int Day) {
    // Decided on the decimal text, as written: "11", "12", "13" whole, else
    // the last digit.
    auto const text = std::to_string(Day);
    // Example: 22 gives "nd ", 12 gives "th "; a negative day keeps its minus sign and goes by its
    // last digit.
    if (text == "11" || text == "12" || text == "13")
        return "th ";
    switch (text.back()) {
    case '1':
        return "st ";
    case '2':
        return "nd ";
    case '3':
        return "rd ";
    default:
        return "th ";
    }
}

// No empty check here: the all-zero date reaches MonthEntry with month 0 and throws
// std::out_of_range.
std::string GregorianDateToStr(const TDatePack& D) {
    return DateText(D, GregorianMonthNames, " C.E.", " B.C.");
}

std::string HijriDateToStr(const TDatePack& D) {
    // The all-zero date stands for no date, so it is caught here before month 0 would throw in
    // MonthEntry.
    if (IsEmptyDatePack(D))
        return {};
    return DateText(D, HijriMonthNames, " A.H.", " B.H.");
}
