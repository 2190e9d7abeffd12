#include "cli/HolyDayCalendar.h"

#include "engine/CalendarNames.h"
#include "engine/HijriEvents.h"
#include "engine/TodayText.h"

#include <array>
#include <cstdio>

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr std::size_t MaxLineOctets = 75; // excluding the line end
constexpr const char* UidDomain = "io.github.moonleaf";
constexpr const char* ProductId = "-//Moonleaf//moonleaf-date//EN";

// A DATE value: the event's day, no time, no zone.
std::string DateValue(const TDatePack& D) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d%02d%02d", D.Year, D.Month, D.Day);
    return text.data();
}

// TEXT values escape the characters that separate values and parameters.
std::string EscapeText(const std::string& Text) {
    std::string escaped;
    for (char c : Text) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Folds a content line after 75 octets; a continuation line begins with one
// blank. A fold never splits a UTF-8 sequence.
void AppendLine(std::string& Out, const std::string& Line) {
    std::size_t start = 0;
    auto limit = MaxLineOctets;
    while (Line.size() - start > limit) {
        auto end = start + limit;
        while (end > start && (static_cast<unsigned char>(Line[end]) & 0xC0) == 0x80)
            --end;
        Out.append(Line, start, end - start);
        Out += LineEnd;
        Out += ' ';
        start = end;
        limit = MaxLineOctets - 1; // the leading blank counts
    }
    Out.append(Line, start, std::string::npos);
    Out += LineEnd;
}

TDatePack NextDay(const TDatePack& D) {
    return DateFromDayNumber(DayNumber(D.Year, D.Month, D.Day) + 1);
}

} // namespace

std::string HolyDayUid(int32_t HijriYear, int Event, int Occurrence) {
    auto uid = "moonleaf-" + std::to_string(HijriYear) + "-" + std::to_string(Event);
    if (Occurrence > 1)
        uid += "-" + std::to_string(Occurrence);
    return uid + "@" + UidDomain;
}

std::string HolyDayCalendar(int32_t HijriYear, int Correction, const std::vector<THolyDay>& Days,
                            const QDateTime& Stamp) {
    auto const stamp = Stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString();
    std::string out;
    AppendLine(out, "BEGIN:VCALENDAR");
    AppendLine(out, "VERSION:2.0");
    AppendLine(out, std::string("PRODID:") + ProductId);
    AppendLine(out, "CALSCALE:GREGORIAN");
    AppendLine(out, "METHOD:PUBLISH");
    std::array<int, HijriEventCount> occurrences{};
    for (auto const& day : Days) {
        auto const& event = HijriEvents.at(day.Event);
        auto description = std::string(event.Description) + "\n" + HijriDateToStr(day.FirstHijri);
        if (!(day.LastHijri == day.FirstHijri))
            description += " - " + HijriDateToStr(day.LastHijri);
        if (Correction != 0)
            description += "\n" + CorrectionLine(Correction);
        AppendLine(out, "BEGIN:VEVENT");
        AppendLine(out, "UID:" + HolyDayUid(HijriYear, day.Event, ++occurrences.at(day.Event)));
        AppendLine(out, "DTSTAMP:" + stamp);
        AppendLine(out, "DTSTART;VALUE=DATE:" + DateValue(day.FirstGregorian));
        // DTEND of an all-day event is the day after the last one.
        AppendLine(out, "DTEND;VALUE=DATE:" + DateValue(NextDay(day.LastGregorian)));
        AppendLine(out, "SUMMARY:" + EscapeText(std::string(event.Name)));
        AppendLine(out, "DESCRIPTION:" + EscapeText(description));
        AppendLine(out, "TRANSP:TRANSPARENT");
        AppendLine(out, "END:VEVENT");
    }
    AppendLine(out, "END:VCALENDAR");
    return out;
}
