/*
 * Builds an iCalendar text from lists of THolyDay runs. HolyDayCalendar writes the calendar
 * header, then one VEVENT per holy day and one per fasting day through AppendEvent, then the
 * closing line. Every content line passes through AppendLine, which adds CR LF and folds long
 * lines, and TEXT values pass through EscapeText first. A UID is made from the Hijri year, the row
 * and a per-row count of runs, so two runs of one row in one year get different UIDs.
 */
#include "cli/HolyDayCalendar.h"

#include "core/DateTexts.h"
#include "engine/FastingDays.h"
#include "engine/HijriEvents.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr std::size_t MaxLineOctets = 75; // excluding the line end
constexpr const char* UidDomain = "io.github.moonleaf";
constexpr const char* ProductId = "-//Moonleaf//moonleaf-date//EN";

// A DATE value: the event's day, no time, no zone.
std::string DateValue(const TDatePack& D) {
    // Sixteen bytes hold the eight digits of a four-digit year and the terminator, with room left
    // for a wider year.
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
        // A CR is dropped, so a CR LF pair in the text becomes one escaped \n.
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
    // Example: a 160-octet line is cut into 75 octets, then 74 after the blank, which leaves 11
    // for the last line.
    while (Line.size() - start > limit) {
        auto end = start + limit;
        // Steps back over continuation bytes (10xxxxxx), so the cut falls just before a lead byte.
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
    // Steps by the day number instead of by D.Day, so the month and the year are worked out again
    // for the next day.
    return DateFromDayNumber(DayNumber(D.Year, D.Month, D.Day) + 1);
}

// Example: year 1446, row "fast3", third run gives "moonleaf-1446-fast3-3@" and then the domain.
// The first run has no count suffix.
std::string Uid(int32_t HijriYear, const std::string& Row, int Occurrence) {
    auto uid = "moonleaf-" + std::to_string(HijriYear) + "-" + Row;
    if (Occurrence > 1)
        uid += "-" + std::to_string(Occurrence);
    return uid + "@" + UidDomain;
}

void AppendEvent(std::string& Out, const std::string& Uid, const std::string& Stamp,
                 const THolyDay& Day, const std::string& Summary, std::string Description,
                 int Correction) {
    Description += "\n" + HijriDateText(Day.FirstHijri).toStdString();
    // A range is written only when the run covers more than one day.
    if (!(Day.LastHijri == Day.FirstHijri))
        Description += " - " + HijriDateText(Day.LastHijri).toStdString();
    if (Correction != 0)
        Description += "\n" + CorrectionText(Correction).toStdString();
    AppendLine(Out, "BEGIN:VEVENT");
    AppendLine(Out, "UID:" + Uid);
    AppendLine(Out, "DTSTAMP:" + Stamp);
    AppendLine(Out, "DTSTART;VALUE=DATE:" + DateValue(Day.FirstGregorian));
    // DTEND of an all-day event is the day after the last one.
    AppendLine(Out, "DTEND;VALUE=DATE:" + DateValue(NextDay(Day.LastGregorian)));
    AppendLine(Out, "SUMMARY:" + EscapeText(Summary));
    AppendLine(Out, "DESCRIPTION:" + EscapeText(Description));
    // A day after the last announced month's 29th waits for the crescent.
    if (Day.Approximate)
        AppendLine(Out, "STATUS:TENTATIVE");
    // Marks the days as free time, so they do not block the calendar as busy.
    AppendLine(Out, "TRANSP:TRANSPARENT");
    AppendLine(Out, "END:VEVENT");
}

} // namespace

std::string HolyDayUid(int32_t HijriYear, int Event, int Occurrence) {
    return Uid(HijriYear, std::to_string(Event), Occurrence);
}

std::string FastingDayUid(int32_t HijriYear, int Row, int Occurrence) {
    return Uid(HijriYear, "fast" + std::to_string(Row), Occurrence);
}

std::string FastingDayName(int Row) {
    //: A Sunnah fasting day in the holy-day list: "Fasting: Monday", "Fasting: The White Days".
    return QCoreApplication::translate("HolyDayCalendar", "Fasting: %1")
        .arg(FastingRowName(Row))
        .toStdString();
}

std::string SunnahFastText() {
    return QCoreApplication::translate("HolyDayCalendar", "A Sunnah fast.").toStdString();
}

std::string HolyDayCalendar(int32_t HijriYear, int Correction, const std::vector<THolyDay>& Days,
                            const std::vector<THolyDay>& Fasting, const QDateTime& Stamp) {
    // DTSTAMP is UTC in basic form, with the Z suffix.
    auto const stamp = Stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString();
    std::string out;
    AppendLine(out, "BEGIN:VCALENDAR");
    AppendLine(out, "VERSION:2.0");
    AppendLine(out, std::string("PRODID:") + ProductId);
    AppendLine(out, "CALSCALE:GREGORIAN");
    AppendLine(out, "METHOD:PUBLISH");
    // One count per holy-day row, starting at 0, so the pre-increment gives 1 for a row's first
    // run. at() throws if an Event is HijriEventCount or more.
    std::array<int, HijriEventCount> occurrences{};
    for (auto const& day : Days) {
        AppendEvent(out, HolyDayUid(HijriYear, day.Event, ++occurrences.at(day.Event)), stamp, day,
                    HolyDayName(day.Event).toStdString(),
                    HolyDayDescription(day.Event).toStdString(), Correction);
    }
    // Fasting rows keep their own counts, and the "fast" prefix keeps their UIDs apart from
    // holy-day rows with the same number.
    std::array<int, FastingDayCount> fasts{};
    for (auto const& day : Fasting)
        AppendEvent(out, FastingDayUid(HijriYear, day.Event, ++fasts.at(day.Event)), stamp, day,
                    FastingDayName(day.Event), SunnahFastText(), Correction);
    AppendLine(out, "END:VCALENDAR");
    return out;
}
