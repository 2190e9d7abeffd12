#include "cli/MoonleafDate.h"

#include "cli/CheckedConversion.h"
#include "cli/HolyDayCalendar.h"
#include "cli/HolyDays.h"
#include "cli/StoredCorrection.h"
#include "core/Clock.h"
#include "core/RegularFile.h"
#include "engine/Engine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>

#ifndef MOONLEAF_VERSION
#define MOONLEAF_VERSION "unknown"
#endif

namespace {

constexpr const char* ProgramName = "moonleaf-date";
constexpr int MaxHijriMonthDays = 30;
constexpr int MonthsPerYear = 12;
constexpr const char* HolyDayClass = "holy-day";

constexpr const char* UsageText =
    R"(Usage: moonleaf-date [--offset N] [--format FORMAT | --json] [DATE | --hijri DATE]
       moonleaf-date [--offset N] [--json] --events YEAR
       moonleaf-date [--offset N] --ics YEAR [-o FILE]

Tells today's Hijri and Gregorian dates as the Moonleaf tray icon does, or
converts a date, with the Hijri correction from Moonleaf's settings.

  DATE               a Gregorian date YYYY-MM-DD (1800..9999) to convert to Hijri
  --hijri DATE       a Hijri date YYYY-MM-DD (1215..6060 A.H.) to convert to Gregorian
  --events YEAR      the holy days of Hijri year YEAR with their Gregorian dates
  --ics YEAR         the same as an iCalendar file, one all-day event each
  -o, --output FILE  write the iCalendar file to FILE instead of standard output
  --offset N         correct Hijri dates by N days (-2..2) instead of the stored correction
  --format FORMAT    print the fields of FORMAT:
                       %d Hijri day   %m Hijri month   %B Hijri month name
                       %Y Hijri year  %H Hijri date    %h Hijri date YYYY-MM-DD
                       %G Gregorian date   %g Gregorian date YYYY-MM-DD
                       %e holy-day name    %E holy-day description
                       %o correction       %n new line   %% a percent sign
  --json             print one JSON object (with "text", "tooltip" and "class")
  -h, --help         show this help
  --version          show the version

Exit status: 0 on success, 2 on bad input or an unwritable file.
)";
// The usage text names the ranges as numbers.
static_assert(FirstShownYear == 1800 && LastShownYear == 9999 && FirstHijriYear == 1215 &&
              LastHijriYear == 6060 && MaxHijriOffset == 2);

class TCliError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The engine reports bad input through its message handler and goes on. The
// day conversions check first (CheckedGregorianToHijri); this is the net
// under the searches and year walks, whose conversions stay in range by
// construction: a message there still ends the run before anything is
// printed.
class TEngineMessagesAsErrors {
public:
    TEngineMessagesAsErrors()
        : previous(
              SetEngineMessageHandler([](const std::string& Text) { throw TCliError(Text); })) {}
    ~TEngineMessagesAsErrors() { SetEngineMessageHandler(std::move(previous)); }
    TEngineMessagesAsErrors(const TEngineMessagesAsErrors&) = delete;
    TEngineMessagesAsErrors& operator=(const TEngineMessagesAsErrors&) = delete;

private:
    TEngineMessageHandler previous;
};

enum class TMode { Today, Gregorian, Hijri, Events, Calendar };

struct TOptions {
    TMode Mode = TMode::Today;
    std::string Subject; // the date or the year the mode works on
    std::optional<std::string> Offset;
    std::optional<std::string> Format;
    std::optional<std::string> Output;
    bool Json = false;
    bool Help = false;
    bool Version = false;
};

// One converted day and what is said about it.
struct TDay {
    TDatePack Gregorian;
    TDatePack Hijri;
    int Correction = 0;
    bool Today = false;
};

std::string Quoted(const std::string& Text) {
    return "'" + Text + "'";
}

std::optional<long> ParseInteger(std::string_view Text) {
    if (!Text.empty() && Text.front() == '+')
        Text.remove_prefix(1);
    long value = 0;
    auto const [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (Text.empty() || error != std::errc() || end != Text.data() + Text.size())
        return std::nullopt;
    return value;
}

// YYYY-MM-DD with one to four digits of year and one or two of month and day.
std::optional<TDatePack> ParseDate(const std::string& Text) {
    constexpr std::array<std::size_t, 3> MaxDigits = {4, 2, 2};
    std::array<int32_t, 3> fields{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto const end = i + 1 < fields.size() ? Text.find('-', start) : Text.size();
        if (end == std::string::npos)
            return std::nullopt;
        auto const part = std::string_view(Text).substr(start, end - start);
        if (part.empty() || part.size() > MaxDigits[i] || part.front() == '+' ||
            part.front() == '-')
            return std::nullopt;
        auto const value = ParseInteger(part);
        if (!value)
            return std::nullopt;
        fields[i] = static_cast<int32_t>(*value);
        start = end + 1;
    }
    return TDatePack{fields[2], fields[1], fields[0]};
}

std::string IsoDate(const TDatePack& D) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", D.Year, D.Month, D.Day);
    return text.data();
}

TDatePack GregorianDate(const std::string& Text, const std::string& What) {
    auto const date = ParseDate(Text);
    if (!date)
        throw TCliError(What + " " + Quoted(Text) + " is not a date YYYY-MM-DD");
    if (date->Year < FirstShownYear || date->Year > LastShownYear)
        throw TCliError("year " + std::to_string(date->Year) + " is outside the supported range " +
                        std::to_string(FirstShownYear) + ".." + std::to_string(LastShownYear));
    if (date->Month < 1 || date->Month > MonthsPerYear)
        throw TCliError(Quoted(Text) + " is not a date: there is no month " +
                        std::to_string(date->Month));
    auto const length = DaysInGregorianMonth(date->Year, date->Month);
    if (date->Day < 1 || date->Day > length)
        throw TCliError(Quoted(Text) + " is not a date: " + GregorianMonthName(date->Month) + " " +
                        std::to_string(date->Year) + " has " + std::to_string(length) + " days");
    return *date;
}

int32_t HijriYear(const std::string& Text) {
    auto const year = ParseInteger(Text);
    if (!year)
        throw TCliError(Quoted(Text) + " is not a Hijri year");
    if (*year < FirstHijriYear || *year > LastHijriYear)
        throw TCliError("Hijri year " + Text + " is outside the supported range " +
                        std::to_string(FirstHijriYear) + ".." + std::to_string(LastHijriYear));
    return static_cast<int32_t>(*year);
}

TDatePack HijriDate(const std::string& Text) {
    auto const date = ParseDate(Text);
    if (!date)
        throw TCliError("Hijri date " + Quoted(Text) + " is not a date YYYY-MM-DD");
    HijriYear(std::to_string(date->Year));
    if (date->Month < 1 || date->Month > MonthsPerYear)
        throw TCliError(Quoted(Text) + " is not a Hijri date: there is no month " +
                        std::to_string(date->Month));
    if (date->Day < 1 || date->Day > MaxHijriMonthDays)
        throw TCliError(Quoted(Text) + " is not a Hijri date: a Hijri month has at most " +
                        std::to_string(MaxHijriMonthDays) + " days");
    return *date;
}

int Correction(const TOptions& Options) {
    if (!Options.Offset)
        return StoredCorrection();
    auto const offset = ParseInteger(*Options.Offset);
    if (!offset || *offset < -MaxHijriOffset || *offset > MaxHijriOffset)
        throw TCliError("the offset must be a whole number from " +
                        std::to_string(-MaxHijriOffset) + " to " + std::to_string(MaxHijriOffset) +
                        ", not " + Quoted(*Options.Offset));
    return static_cast<int>(*offset);
}

TDatePack Today() {
    if (auto const fixed = std::getenv(TodayVariable); fixed && *fixed)
        return GregorianDate(fixed, TodayVariable);
    return CurrentDatePack();
}

bool TakesValue(const std::string& Name) {
    return Name == "--offset" || Name == "--format" || Name == "--hijri" || Name == "--events" ||
           Name == "--ics" || Name == "--output" || Name == "-o";
}

void SetMode(TOptions& Options, TMode Mode, const std::string& Subject) {
    if (Options.Mode != TMode::Today)
        throw TCliError("give only one of a date, --hijri, --events and --ics");
    Options.Mode = Mode;
    Options.Subject = Subject;
}

void SetOnce(std::optional<std::string>& Field, const std::string& Name, const std::string& Value) {
    if (Field)
        throw TCliError("option " + Name + " given twice");
    Field = Value;
}

TOptions ParseArguments(const std::vector<std::string>& Arguments) {
    TOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        auto const& argument = Arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            SetMode(options, TMode::Gregorian, argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        auto name = argument;
        std::optional<std::string> value;
        if (auto const equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (TakesValue(name)) {
            if (!value) {
                if (i + 1 == Arguments.size())
                    throw TCliError("option " + name + " needs a value");
                value = Arguments[++i];
            }
        } else if (value) {
            throw TCliError("option " + name + " takes no value");
        }

        if (name == "--offset")
            SetOnce(options.Offset, name, *value);
        else if (name == "--format")
            SetOnce(options.Format, name, *value);
        else if (name == "--output" || name == "-o")
            SetOnce(options.Output, name, *value);
        else if (name == "--hijri")
            SetMode(options, TMode::Hijri, *value);
        else if (name == "--events")
            SetMode(options, TMode::Events, *value);
        else if (name == "--ics")
            SetMode(options, TMode::Calendar, *value);
        else if (name == "--json")
            options.Json = true;
        else if (name == "--help" || name == "-h")
            options.Help = true;
        else if (name == "--version")
            options.Version = true;
        else
            throw TCliError("unknown option " + Quoted(name) + " (see --help)");
    }

    auto const singleDay = options.Mode == TMode::Today || options.Mode == TMode::Gregorian ||
                           options.Mode == TMode::Hijri;
    if (options.Format && options.Json)
        throw TCliError("give either --format or --json, not both");
    if (options.Format && !singleDay)
        throw TCliError("--format tells one day; use --json with --events");
    if (options.Json && options.Mode == TMode::Calendar)
        throw TCliError("--ics writes an iCalendar file, not JSON");
    if (options.Output && options.Mode != TMode::Calendar)
        throw TCliError("-o/--output goes with --ics");
    return options;
}

// What the tray tip says for today; for another day the main window's
// description line: "<Hijri> = <Gregorian>", the correction, the holy day.
std::string DayText(const TDay& Day) {
    std::string text;
    if (Day.Today) {
        TDatePack hijri;
        text = TodayText(Day.Gregorian, Day.Correction, hijri);
        for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at, 1);
        return text;
    }
    text = BothDatesText(Day.Hijri, Day.Gregorian);
    if (Day.Correction != 0)
        text += "\n" + CorrectionLine(Day.Correction);
    auto const description = HijriEventDescriptionOf(Day.Hijri);
    if (!description.empty())
        text += "\n" + description;
    return text;
}

std::string ExpandFormat(const std::string& Format, const TDay& Day) {
    std::string out;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        if (Format[i] != '%') {
            out += Format[i];
            continue;
        }
        if (i + 1 == Format.size())
            throw TCliError("the format ends in a lone %");
        switch (auto const field = Format[++i]) {
        case 'd':
            out += std::to_string(Day.Hijri.Day);
            break;
        case 'm':
            out += std::to_string(Day.Hijri.Month);
            break;
        case 'B':
            out += HijriMonthName(Day.Hijri.Month);
            break;
        case 'Y':
            out += std::to_string(Day.Hijri.Year);
            break;
        case 'H':
            out += HijriDateToStr(Day.Hijri);
            break;
        case 'h':
            out += IsoDate(Day.Hijri);
            break;
        case 'G':
            out += GregorianDateToStr(Day.Gregorian);
            break;
        case 'g':
            out += IsoDate(Day.Gregorian);
            break;
        case 'e':
            out += HijriEventNameOf(Day.Hijri);
            break;
        case 'E':
            out += HijriEventDescriptionOf(Day.Hijri);
            break;
        case 'o':
            out += std::to_string(Day.Correction);
            break;
        case 'n':
            out += '\n';
            break;
        case '%':
            out += '%';
            break;
        default:
            throw TCliError("unknown format field " + Quoted(std::string("%") + field) +
                            " (see --help)");
        }
    }
    return out;
}

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

std::string JsonText(const QJsonDocument& Document) {
    return Document.toJson(QJsonDocument::Compact).toStdString();
}

// "text", "tooltip" and "class" are what a waybar custom module reads.
std::string DayJson(const TDay& Day) {
    auto const event = HijriEventNameOf(Day.Hijri);
    QJsonObject object;
    object["text"] = Q(HijriDateToStr(Day.Hijri));
    object["tooltip"] = Q(DayText(Day));
    object["class"] = event.empty() ? QString() : QString(HolyDayClass);
    object["hijri"] = Q(IsoDate(Day.Hijri));
    object["hijri_day"] = Day.Hijri.Day;
    object["hijri_month"] = Day.Hijri.Month;
    object["hijri_month_name"] = Q(HijriMonthName(Day.Hijri.Month));
    object["hijri_year"] = Day.Hijri.Year;
    object["hijri_text"] = Q(HijriDateToStr(Day.Hijri));
    object["gregorian"] = Q(IsoDate(Day.Gregorian));
    object["gregorian_text"] = Q(GregorianDateToStr(Day.Gregorian));
    object["event"] = Q(event);
    object["event_description"] = Q(HijriEventDescriptionOf(Day.Hijri));
    object["correction"] = Day.Correction;
    return JsonText(QJsonDocument(object));
}

std::string DayReport(const TOptions& Options, const TDay& Day) {
    if (Options.Json)
        return DayJson(Day) + "\n";
    if (Options.Format)
        return ExpandFormat(*Options.Format, Day) + "\n";
    return DayText(Day) + "\n";
}

TDay FromGregorian(const TDatePack& Gregorian, int Correction, bool IsToday) {
    TDay day{Gregorian, {}, Correction, IsToday};
    auto const status = CheckedGregorianToHijri(Gregorian, Correction, day.Hijri);
    // Only the correction can push a valid date out: 9999-12-31 with +1.
    if (status != TConversionStatus::Converted)
        throw TCliError(IsoDate(Gregorian) + " corrected by " + std::to_string(Correction) +
                        " day(s) lies outside the calendar: " + ConversionStatusText(status));
    return day;
}

TDay FromHijri(const TDatePack& Hijri, int Correction) {
    TDay day{{}, Hijri, Correction, false};
    auto const result = HijriToGregorian(Hijri, day.Gregorian, [Correction] { return Correction; });
    if (result == THijriSearchResult::Exact)
        return day;
    auto message = "no Gregorian day converts to " + HijriDateToStr(Hijri);
    if (Correction != 0)
        message += " with a correction of " + std::to_string(Correction);
    if (result == THijriSearchResult::After) {
        TDatePack next;
        GregorianToHijri(day.Gregorian, Correction, next);
        message += "; the next day is " + GregorianDateToStr(day.Gregorian) + " (" +
                   HijriDateToStr(next) + ")";
    }
    throw TCliError(message);
}

std::string IsoSpan(const THolyDay& Day) {
    auto text = IsoDate(Day.FirstGregorian);
    if (!(Day.LastGregorian == Day.FirstGregorian))
        text += "/" + IsoDate(Day.LastGregorian); // an ISO 8601 interval
    return text;
}

std::string EventsReport(const TOptions& Options, int32_t Year, int Correction) {
    auto const days = HolyDaysOfHijriYear(Year, Correction);
    if (!Options.Json) {
        std::string text;
        for (auto const& day : days)
            text += IsoSpan(day) + "\t" + HijriDateToStr(day.FirstHijri) + "\t" +
                    std::string(HijriEvents.at(day.Event).Name) + "\n";
        return text;
    }
    QJsonArray events;
    for (auto const& day : days) {
        auto const& event = HijriEvents.at(day.Event);
        QJsonObject object;
        object["name"] = Q(std::string(event.Name));
        object["description"] = Q(std::string(event.Description));
        object["first"] = Q(IsoDate(day.FirstGregorian));
        object["last"] = Q(IsoDate(day.LastGregorian));
        object["hijri_first"] = Q(IsoDate(day.FirstHijri));
        object["hijri_last"] = Q(IsoDate(day.LastHijri));
        object["hijri_text"] = Q(HijriDateToStr(day.FirstHijri));
        object["gregorian_text"] = Q(GregorianDateToStr(day.FirstGregorian));
        events.append(object);
    }
    QJsonObject object;
    object["hijri_year"] = Year;
    object["correction"] = Correction;
    object["events"] = events;
    return JsonText(QJsonDocument(object)) + "\n";
}

// The old file stays whole unless the new one is complete; an output folder
// that does not exist is an error, not something to create, and only a
// regular file is replaced (a device, FIFO or folder is refused).
void WriteFileWhole(const std::string& Path, const std::string& Content) {
    QString reason;
    if (!WriteFileAtomically(QString::fromLocal8Bit(Path.c_str()),
                             QByteArray::fromStdString(Content), false, &reason))
        throw TCliError("cannot write " + Quoted(Path) + ": " + reason.toStdString());
}

int Run(const std::vector<std::string>& Arguments, std::ostream& Out) {
    auto const options = ParseArguments(Arguments);
    if (options.Help) {
        Out << UsageText;
        return ExitSuccess;
    }
    if (options.Version) {
        Out << ProgramName << " " << MOONLEAF_VERSION << "\n";
        return ExitSuccess;
    }

    TEngineMessagesAsErrors engineMessages;
    auto const correction = Correction(options);
    std::string report;
    switch (options.Mode) {
    case TMode::Today:
        report = DayReport(options, FromGregorian(Today(), correction, true));
        break;
    case TMode::Gregorian:
        report = DayReport(
            options, FromGregorian(GregorianDate(options.Subject, "date"), correction, false));
        break;
    case TMode::Hijri:
        report = DayReport(options, FromHijri(HijriDate(options.Subject), correction));
        break;
    case TMode::Events:
        report = EventsReport(options, HijriYear(options.Subject), correction);
        break;
    case TMode::Calendar: {
        auto const year = HijriYear(options.Subject);
        auto const calendar = HolyDayCalendar(
            year, correction, HolyDaysOfHijriYear(year, correction), CurrentDateTime());
        if (options.Output && *options.Output != "-") {
            WriteFileWhole(*options.Output, calendar);
            return ExitSuccess;
        }
        report = calendar;
        break;
    }
    }
    Out << report;
    Out.flush();
    if (!Out)
        throw TCliError("cannot write the output");
    return ExitSuccess;
}

} // namespace

int RunMoonleafDate(const std::vector<std::string>& Arguments, std::ostream& Out,
                    std::ostream& Err) {
    try {
        return Run(Arguments, Out);
    } catch (const TCliError& error) {
        Err << ProgramName << ": " << error.what() << "\n";
        return ExitBadInput;
    } catch (const std::exception& error) {
        Err << ProgramName << ": internal error: " << error.what() << "\n";
        return ExitInternalError;
    }
}
