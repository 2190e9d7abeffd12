/*
 * A fixed table of ten Hijri holy days, with lookups by Hijri month and day. Each row holds its
 * day and month as decimal text, then a bitmap name, a short name and a description.
 * FindHijriEvent folds the multi-day events onto their first day and scans the rows, parsing the
 * text fields on every lookup. The name and description accessors go through it and give an empty
 * string where no row matches. The bitmap name is read by row index instead, and an index outside
 * the table throws.
 */
#include "engine/HijriEvents.h"

#include <charconv>
#include <stdexcept>

// Row order is the index that FindHijriEvent returns and HijriEventBitmapName takes: for example,
// row 6 is Laylat-ul-Qadr and row 8 The Hajj.
const std::array<THijriEvent, HijriEventCount> HijriEvents = {{
    {"1", "1", "BMP_NEW_YEAR", "New Year",
     "Islamic New Year. A new year in the Islamic \"Hijri\" Calendar."},
    {"10", "1", "BMP_MOON3", "Ashura",
     "Ashura - (10th day) Fasting, the day Noah's ark came to rest. Also day Prophet Ibrahim was "
     "born and the Ka'ba was built."},
    {"12", "3", "BMP_BIRTHDAY", "Milad-un-Nabi",
     "Milad-un-Nabi - Prophet Muhammad's Birthday (May Allah's peace and blessings be uphon him)."},
    {"27", "7", "BMP_MOON3", "Laylut-ul-Mir'aj",
     "Laylut-ul-Mir'aj. Night of Ascension. Prophet's Journey from Makka to Jerusalem to heaven "
     "and "
     "back in the same night."},
    {"1", "9", "BMP_MOON3", "Ramadhan", "Beginning of Ramadhan - First day of Fasting."},
    {"17", "9", "BMP_QUR'AN", "Nazul Al-Qur'an", "Ramadhan - Nazul Al-Qur'an."},
    {"19", "9", "BMP_MOON2", "Laylat-ul-Qadr",
     "Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be within last ten "
     "days "
     "of Ramadhan)."},
    {"1", "10", "BMP_MOON3", "Eid-ul-Fitr", "Eid-ul-Fitr."},
    {"8", "12", "BMP_HAJJ", "The Hajj", "The Hajj (Pilgrimage to Makka)."},
    {"10", "12", "BMP_MOON3", "Eid-ul-Adha", "Eid-ul-Adha."},
}};

namespace {

constexpr int Ramadhan = 9;
constexpr int DhuAlHijjah = 12;

// Reads the leading decimal digits, so "12x" gives 12. Where the text does not start with a
// number, from_chars leaves value untouched and the result is 0, which matches no month or day.
int ParseField(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// Example: (9, 25) folds to day 19 and returns row 6; (12, 9) folds to day 8 and returns row 8.
// The 17th of Ramadhan lies below 19, so it stays and finds its own row 5.
int FindHijriEvent(int Month, int Day) {
    // Laylat-ul-Qadr covers the 19th to the 29th of Ramadhan, the Hajj the
    // 8th and 9th of Dhu Al-Hijjah; each range is looked up by its first day.
    if (Month == Ramadhan && Day >= 19 && Day <= 29)
        Day = 19;
    if (Month == DhuAlHijjah && Day >= 8 && Day <= 9)
        Day = 8;
    // A linear scan over the ten rows returns the first row whose parsed day and month both match.
    for (int index = 0; index < HijriEventCount; ++index) {
        auto const& row = HijriEvents[static_cast<size_t>(index)];
        if (ParseField(row.Day) == Day && ParseField(row.Month) == Month)
            return index;
    }
    return NoHijriEvent;
}

namespace {

// One text of the event on the day, or empty on a day without one.
std::string EventText(int Month, int Day, std::string_view THijriEvent::*Field) {
    // Field is a pointer to a string_view member, so the one helper serves both Name and
    // Description.
    auto const index = FindHijriEvent(Month, Day);
    return index == NoHijriEvent ? std::string()
                                 : std::string(HijriEvents[static_cast<size_t>(index)].*Field);
}

} // namespace

std::string HijriEventName(int Month, int Day) {
    return EventText(Month, Day, &THijriEvent::Name);
}

std::string HijriEventNameOf(const TDatePack& Hijri) {
    return HijriEventName(Hijri.Month, Hijri.Day);
}

std::string HijriEventDescription(int Month, int Day) {
    return EventText(Month, Day, &THijriEvent::Description);
}

std::string HijriEventDescriptionOf(const TDatePack& Hijri) {
    return HijriEventDescription(Hijri.Month, Hijri.Day);
}

// The message carries the rejected index.
std::string HijriEventBitmapName(int Index) {
    if (Index < 0 || Index >= HijriEventCount)
        throw std::out_of_range("holy-day index outside 0..9: " + std::to_string(Index));
    return std::string(HijriEvents[static_cast<size_t>(Index)].Bitmap);
}
