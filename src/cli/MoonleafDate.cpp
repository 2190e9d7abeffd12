#include "cli/MoonleafDate.h"

#include "cli/HolyDayCalendar.h"
#include "cli/StoredSettings.h"
#include "core/Clock.h"
#include "core/DateTexts.h"
#include "core/Language.h"
#include "core/RegularFile.h"
#include "engine/Engine.h"
#include "engine/MonthPage.h"
#include "methods/Methods.h"
#include "sunset/HijriTodayText.h"
#include "sunset/LocalTime.h"
#include "sunset/PlaceInForce.h"
#include "sunset/Sunset.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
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

// Translated when printed.
//: The help of moonleaf-date: option names, format fields (%d...), JSON keys and the command's
//: name stay as they are; only the explanations are translated.
constexpr const char* UsageSource = QT_TRANSLATE_NOOP(
    "moonleaf-date",
    R"(Usage: moonleaf-date [OPTIONS] [--format FORMAT | --json] [DATE | --hijri DATE]
       moonleaf-date [OPTIONS] [--format FORMAT | --json] [--at "YYYY-MM-DD HH:MM"]
                     [--from-sunset] [--place LAT,LON]
       moonleaf-date [OPTIONS] [--json] --month YYYY-MM
       moonleaf-date [OPTIONS] [--json] [--fasting] --events YEAR
       moonleaf-date [OPTIONS] [--fasting] --ics YEAR [-o FILE]

Tells today's Hijri and Gregorian dates as the Moonleaf tray icon does, or
converts a date, with the calculation method, the Hijri correction and the
announced month starts from Moonleaf's settings.

  DATE               a Gregorian date YYYY-MM-DD (1800..9999) to convert to Hijri
  --hijri DATE       a Hijri date YYYY-MM-DD (1215..6060 A.H.) to convert to Gregorian
  --month YYYY-MM    a Gregorian month as a page of weeks, the Hijri day under each day
  --events YEAR      the holy days of Hijri year YEAR with their Gregorian dates
  --ics YEAR         the same as an iCalendar file, one all-day event each
  --fasting          with --events and --ics: the Sunnah fasting days too
  -o, --output FILE  write the iCalendar file to FILE instead of standard output
  --at MOMENT        today as at a moment "YYYY-MM-DD HH:MM" of local time
  --from-sunset      today's Hijri day begins at sunset (else as stored)
  --place LAT,LON    where the sunset is, in decimal degrees, such as 21.4225,39.8262
                     (else the stored place, else the time zone's place)

Options:
  --method METHOD    calculated, umm-al-qura or civil instead of the stored method
  --offset N         correct Hijri dates by N days (-2..2) instead of the stored correction
  --format FORMAT    print the fields of FORMAT:
                       %d Hijri day   %m Hijri month   %B Hijri month name
                       %Y Hijri year  %H Hijri date    %h Hijri date YYYY-MM-DD
                       %G Gregorian date   %g Gregorian date YYYY-MM-DD
                       %e holy-day name    %E holy-day description
                       %o correction       %n new line   %% a percent sign
  --json             print one JSON object (with "text", "tooltip" and "class",
                     "method" and "approximate")
  -h, --help         show this help
  --version          show the version

Exit status: 0 on success, 2 on bad input or an unwritable file.
)");
// The column headings of --month, two characters each, Sunday first.
const std::array<const char*, DaysPerWeek> WeekdayColumns = {
    //: Column heading of the month page (--month): Sunday, two characters wide.
    QT_TRANSLATE_NOOP("moonleaf-date", "Su"), QT_TRANSLATE_NOOP("moonleaf-date", "Mo"),
    QT_TRANSLATE_NOOP("moonleaf-date", "Tu"), QT_TRANSLATE_NOOP("moonleaf-date", "We"),
    QT_TRANSLATE_NOOP("moonleaf-date", "Th"), QT_TRANSLATE_NOOP("moonleaf-date", "Fr"),
    QT_TRANSLATE_NOOP("moonleaf-date", "Sa")};

// The usage text names the ranges as numbers.
static_assert(FirstShownYear == 1800 && LastShownYear == 9999 && FirstHijriYear == 1215 &&
              LastHijriYear == 6060 && MaxHijriOffset == 2);

// The program's texts in the language in force, as UTF-8.
std::string Tr(const char* Source) {
    return QCoreApplication::translate("moonleaf-date", Source).toStdString();
}

std::string S(const QString& Text) {
    return Text.toStdString();
}

// Numbers a reader reads, in the digits in force.
std::string Digits(long long Value) {
    return S(LocalDigits(QString::number(Value)));
}

class TCliError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class TMode { Today, Gregorian, Hijri, Month, Events, Calendar };

struct TOptions {
    TMode Mode = TMode::Today;
    std::string Subject; // the date, the month or the year the mode works on
    std::optional<std::string> Offset;
    std::optional<std::string> Method;
    std::optional<std::string> Format;
    std::optional<std::string> Output;
    std::optional<std::string> At;
    std::optional<std::string> Place;
    bool FromSunset = false;
    bool Fasting = false;
    bool Json = false;
    bool Help = false;
    bool Version = false;
};

// One told day and what is said about it.
struct TDay {
    TDatePack Gregorian;
    THijriDay Told;
    bool Today = false;
    // Today at a moment, with the day from sunset or midnight: the tip's text.
    std::optional<TToldToday> Now{};
    bool FromSunset = false;
};

// The Gregorian date said beside the day: today's by the clock, which
// turns at midnight also where the Hijri day turned at sunset (the tip's
// second line); for a converted day, the day itself.
TDatePack SaidGregorian(const TDay& Day) {
    if (!Day.Now)
        return Day.Gregorian;
    auto const clock = Day.Now->Clock;
    return TDatePack{clock.day(), clock.month(), clock.year()};
}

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
    return IsoDateText(D);
}

// The year and month of a Gregorian date or month (Kind) typed as Text.
void CheckYearAndMonth(const TDatePack& Date, const std::string& Text, const std::string& Kind) {
    if (Date.Year < FirstShownYear || Date.Year > LastShownYear)
        throw TCliError("year " + std::to_string(Date.Year) + " is outside the supported range " +
                        std::to_string(FirstShownYear) + ".." + std::to_string(LastShownYear));
    if (Date.Month < 1 || Date.Month > MonthsPerYear)
        throw TCliError(Quoted(Text) + " is not a " + Kind + ": there is no month " +
                        std::to_string(Date.Month));
}

TDatePack GregorianDate(const std::string& Text, const std::string& What) {
    auto const date = ParseDate(Text);
    if (!date)
        throw TCliError(What + " " + Quoted(Text) + " is not a date YYYY-MM-DD");
    CheckYearAndMonth(*date, Text, "date");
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

int Correction(const TOptions& Options, const TSettings& Stored) {
    if (!Options.Offset)
        return Stored.HijriOffSet;
    auto const offset = ParseInteger(*Options.Offset);
    if (!offset || *offset < -MaxHijriOffset || *offset > MaxHijriOffset)
        throw TCliError("the offset must be a whole number from " +
                        std::to_string(-MaxHijriOffset) + " to " + std::to_string(MaxHijriOffset) +
                        ", not " + Quoted(*Options.Offset));
    return static_cast<int>(*offset);
}

TCalculationMethod Method(const TOptions& Options, const TSettings& Stored) {
    if (!Options.Method)
        return Stored.Calendar.Method;
    if (auto const method = MethodFromId(*Options.Method))
        return *method;
    throw TCliError("the method must be calculated, umm-al-qura or civil, not " +
                    Quoted(*Options.Method));
}

// The calendar every answer comes from: the method and correction chosen
// (the stored ones unless given), the announced starts of the settings file.
// A stored start that cannot stand is left out and said on Err; the run
// goes on.
THijriCalendar ChosenCalendar(const TOptions& Options, const TSettings& Stored, std::ostream& Err) {
    auto const method = Method(Options, Stored);
    auto calendar =
        MakeHijriCalendar(method, Correction(Options, Stored), Stored.Calendar.MonthStarts);
    for (auto const& refused : calendar.Refused())
        Err << ProgramName << ": the announced start " << refused.Start.Year << "-"
            << (refused.Start.Month < 10 ? "0" : "") << refused.Start.Month << "="
            << IsoDate(refused.Start.FirstDay) << " of " << SettingsFilePath().toStdString()
            << " is left out: " << refused.Check.Reason << "\n";
    return calendar;
}

// The moment "today" is told at: --at, else the clock (whose date
// MOONLEAF_TODAY replaces).
QDateTime Moment(const TOptions& Options) {
    if (Options.At) {
        static QRegularExpression const pattern(
            QStringLiteral(R"(^\s*(\S+)[ T]+(\d{1,2}):(\d{2})\s*$)"));
        auto const match = pattern.match(QString::fromStdString(*Options.At));
        if (!match.hasMatch())
            throw TCliError("--at " + Quoted(*Options.At) + " is not a moment YYYY-MM-DD HH:MM");
        auto const date = GregorianDate(match.captured(1).toStdString(), "--at");
        QTime const time(match.captured(2).toInt(), match.captured(3).toInt());
        if (!time.isValid())
            throw TCliError("--at " + Quoted(*Options.At) + ": there is no time " +
                            match.captured(2).toStdString() + ":" +
                            match.captured(3).toStdString());
        return LocalMoment(QDate(date.Year, date.Month, date.Day), time);
    }
    auto const now = CurrentDateTime();
    if (auto const fixed = std::getenv(TodayVariable); fixed && *fixed) {
        auto const date = GregorianDate(fixed, TodayVariable);
        return LocalMoment(QDate(date.Year, date.Month, date.Day), now.time());
    }
    return now;
}

// The place is read only where the day begins at sunset (tzdata's tables are
// no cost of a day from midnight); a typed one is checked whatever.
std::optional<TPlace> ChosenPlace(const TOptions& Options, const TSettings& Stored,
                                  bool FromSunset) {
    if (!Options.Place)
        return FromSunset ? PlaceInForce(Stored.Calendar) : std::nullopt;
    TPlace place;
    QString error;
    if (!ParsePlace(QString::fromStdString(*Options.Place), place, error))
        throw TCliError("--place: " + error.toStdString());
    return place;
}

bool TakesValue(const std::string& Name) {
    return Name == "--offset" || Name == "--method" || Name == "--format" || Name == "--hijri" ||
           Name == "--month" || Name == "--events" || Name == "--ics" || Name == "--output" ||
           Name == "-o" || Name == "--at" || Name == "--place";
}

void SetMode(TOptions& Options, TMode Mode, const std::string& Subject) {
    if (Options.Mode != TMode::Today)
        throw TCliError("give only one of a date, --hijri, --month, --events and --ics");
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
        else if (name == "--method")
            SetOnce(options.Method, name, *value);
        else if (name == "--format")
            SetOnce(options.Format, name, *value);
        else if (name == "--output" || name == "-o")
            SetOnce(options.Output, name, *value);
        else if (name == "--at")
            SetOnce(options.At, name, *value);
        else if (name == "--place")
            SetOnce(options.Place, name, *value);
        else if (name == "--from-sunset")
            options.FromSunset = true;
        else if (name == "--hijri")
            SetMode(options, TMode::Hijri, *value);
        else if (name == "--month")
            SetMode(options, TMode::Month, *value);
        else if (name == "--events")
            SetMode(options, TMode::Events, *value);
        else if (name == "--ics")
            SetMode(options, TMode::Calendar, *value);
        else if (name == "--fasting")
            options.Fasting = true;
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
        throw TCliError("--format tells one day; use --json with --month or --events");
    if (options.Json && options.Mode == TMode::Calendar)
        throw TCliError("--ics writes an iCalendar file, not JSON");
    if (options.Output && options.Mode != TMode::Calendar)
        throw TCliError("-o/--output goes with --ics");
    if (options.Fasting && options.Mode != TMode::Events && options.Mode != TMode::Calendar)
        throw TCliError("--fasting goes with --events or --ics");
    if ((options.At || options.Place || options.FromSunset) && options.Mode != TMode::Today)
        throw TCliError("--at, --from-sunset and --place tell today; give no other date with them");
    return options;
}

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

QString Q(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The method whose months told the day: Umm al-Qura outside its years
// lends the calculated calendar's.
TCalculationMethod MethodUsed(const THijriCalendar& Calendar, const THijriDay& Day) {
    return Day.StandIn ? TCalculationMethod::Calculated : Calendar.Method();
}

std::string StandInLine(const THijriCalendar& Calendar) {
    //: %1 is a calculation method's name ("Umm al-Qura"), %2 and %3 Hijri years.
    return S(QCoreApplication::translate("moonleaf-date",
                                         "%1 covers %2..%3 A.H.: the calculated calendar is shown")
                 .arg(MethodText(Calendar.Method()),
                      LocalDigits(QString::number(FirstUmmAlQuraYear)),
                      LocalDigits(QString::number(LastUmmAlQuraYear))));
}

// What the tray tip says for today; for another day the main window's
// description line: "<Hijri> = <Gregorian>", the correction, the holy day.
// Outside Umm al-Qura's years a last line says which calendar is shown.
std::string DayText(const THijriCalendar& Calendar, const TDay& Day) {
    std::string text;
    if (Day.Now) {
        text = S(TodayTip(Calendar, *Day.Now));
        for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at, 1);
    } else {
        text = S(BothCalendarsText(WithNotes(HijriDateText(Day.Told.Hijri), DayNotes(Day.Told)),
                                   Day.Gregorian));
        if (Calendar.Correction() != 0)
            text += "\n" + S(CorrectionText(Calendar.Correction()));
        auto const description = S(HolyDayDescriptionOf(Day.Told.Hijri));
        if (!description.empty())
            text += "\n" + description;
    }
    if (Day.Told.StandIn)
        text += "\n" + StandInLine(Calendar);
    return text;
}

std::string ExpandFormat(const std::string& Format, const THijriCalendar& Calendar,
                         const TDay& Day) {
    auto const& hijri = Day.Told.Hijri;
    std::string out;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        if (Format[i] != '%') {
            out += Format[i];
            continue;
        }
        if (i + 1 == Format.size())
            throw TCliError("the format ends in a lone %");
        switch (Format[++i]) {
        case 'd':
            out += Digits(hijri.Day);
            break;
        case 'm':
            out += Digits(hijri.Month);
            break;
        case 'B':
            out += S(HijriMonthText(hijri.Month));
            break;
        case 'Y':
            out += Digits(hijri.Year);
            break;
        case 'H':
            out += S(HijriDateText(hijri));
            break;
        case 'h':
            out += IsoDate(hijri);
            break;
        case 'G':
            out += S(GregorianDateText(SaidGregorian(Day)));
            break;
        case 'g':
            out += IsoDate(SaidGregorian(Day));
            break;
        case 'e':
            out += S(HolyDayNameOf(hijri));
            break;
        case 'E':
            out += S(HolyDayDescriptionOf(hijri));
            break;
        case 'o':
            out += S(LocalNumber(Calendar.Correction()));
            break;
        case 'n':
            out += '\n';
            break;
        case '%':
            out += '%';
            break;
        default: {
            // The whole character after the %, not the first byte of its
            // UTF-8: half a character would garble the message.
            auto end = i + 1;
            while (end < Format.size() && (static_cast<unsigned char>(Format[end]) & 0xC0) == 0x80)
                ++end;
            throw TCliError("unknown format field " + Quoted("%" + Format.substr(i, end - i)) +
                            " (see --help)");
        }
        }
    }
    return out;
}

std::string JsonText(const QJsonDocument& Document) {
    return Document.toJson(QJsonDocument::Compact).toStdString();
}

// The fields of a Hijri date that every JSON output shares.
// A day the correction carries past the calendar's end has no Hijri date:
// its fields are null, as the text page leaves its cell blank.
void AddHijriFields(QJsonObject& Object, const TDatePack& Hijri) {
    if (IsEmptyDatePack(Hijri)) {
        for (auto const* key :
             {"hijri", "hijri_day", "hijri_month", "hijri_month_name", "hijri_year", "hijri_text"})
            Object[key] = QJsonValue::Null;
        return;
    }
    Object["hijri"] = Q(IsoDate(Hijri));
    Object["hijri_day"] = Hijri.Day;
    Object["hijri_month"] = Hijri.Month;
    Object["hijri_month_name"] = HijriMonthText(Hijri.Month);
    Object["hijri_year"] = Hijri.Year;
    Object["hijri_text"] = HijriDateText(Hijri);
}

// "text", "tooltip" and "class" are what a waybar custom module reads.
std::string DayJson(const THijriCalendar& Calendar, const TDay& Day) {
    auto const event = HolyDayNameOf(Day.Told.Hijri);
    QJsonObject object;
    object["text"] = HijriDateText(Day.Told.Hijri);
    object["tooltip"] = Q(DayText(Calendar, Day));
    object["class"] = event.isEmpty() ? QString() : QString(HolyDayClass);
    AddHijriFields(object, Day.Told.Hijri);
    object["gregorian"] = Q(IsoDate(SaidGregorian(Day)));
    object["gregorian_text"] = GregorianDateText(SaidGregorian(Day));
    object["event"] = event;
    object["event_description"] = HolyDayDescriptionOf(Day.Told.Hijri);
    object["correction"] = Calendar.Correction();
    object["method"] = Q(MethodId(MethodUsed(Calendar, Day.Told)));
    object["approximate"] = Day.Told.Approximate;
    // Only where the day is counted from sunset, so that the output is what
    // it always was while it is not.
    if (Day.Now && Day.FromSunset)
        object["since_evening"] = Day.Now->SinceEvening;
    return JsonText(QJsonDocument(object));
}

std::string DayReport(const TOptions& Options, const THijriCalendar& Calendar, const TDay& Day) {
    if (Options.Json)
        return DayJson(Calendar, Day) + "\n";
    if (Options.Format)
        return ExpandFormat(*Options.Format, Calendar, Day) + "\n";
    return DayText(Calendar, Day) + "\n";
}

TDay FromGregorian(const THijriCalendar& Calendar, const TDatePack& Gregorian, bool IsToday) {
    TDay day{Gregorian, {}, IsToday};
    // Only the correction can push a valid date out: 9999-12-31 with +1.
    if (Calendar.DayOf(Gregorian, day.Told) == TConversionStatus::OutOfRange)
        throw TCliError(
            IsoDate(Gregorian) +
            (Calendar.Correction() == 0
                 ? std::string()
                 : " corrected by " + std::to_string(Calendar.Correction()) + " day(s)") +
            " lies outside the calendar: " + ConversionStatusText(TConversionStatus::OutOfRange));
    return day;
}

TDay FromHijri(const THijriCalendar& Calendar, const TDatePack& Hijri) {
    TDatePack first;
    int length = 0;
    auto message = "no Gregorian day converts to " + HijriDateToStr(Hijri);
    if (Calendar.Correction() != 0)
        message += " with a correction of " + std::to_string(Calendar.Correction());
    if (Calendar.FirstDayOf(Hijri.Year, Hijri.Month, first, &length) ==
        TConversionStatus::OutOfRange)
        throw TCliError(message);
    auto const firstDay = DayNumber(first.Year, first.Month, first.Day);
    if (Hijri.Day <= length)
        return FromGregorian(Calendar, DateFromDayNumber(firstDay + Hijri.Day - 1), false);
    // The 30th of a month of 29 days: the next day is the next month's 1st.
    auto const next = FromGregorian(Calendar, DateFromDayNumber(firstDay + length), false);
    throw TCliError(message + "; the next day is " + GregorianDateToStr(next.Gregorian) + " (" +
                    HijriDateToStr(next.Told.Hijri) + ")");
}

TDatePack GregorianMonth(const std::string& Text) {
    auto const date = ParseDate(Text + "-01");
    if (!date)
        throw TCliError("month " + Quoted(Text) + " is not a month YYYY-MM");
    CheckYearAndMonth(*date, Text, "month");
    return *date;
}

constexpr int PageWidth = 20; // seven columns of two digits and a blank between

std::string Centred(const std::string& Text) {
    // Characters, not the bytes of their UTF-8: an Arabic letter takes two.
    auto const width = static_cast<std::size_t>(QString::fromStdString(Text).size());
    auto const margin = width < PageWidth ? (PageWidth - width) / 2 : 0;
    return std::string(margin, ' ') + Text;
}

// A Gregorian month as `cal` prints it, Sunday first, with a second line
// under each week holding the Hijri day of each day; a blank line between
// weeks. Predicted and lent days are said below the page.
std::string MonthReport(const TOptions& Options, const THijriCalendar& Calendar,
                        const TDatePack& Month) {
    auto const days = DaysInGregorianMonth(Month.Year, Month.Month);
    std::vector<TDay> told;
    for (int d = 1; d <= days; ++d) {
        TDay day{TDatePack{d, Month.Month, Month.Year}, {}, false};
        // The last days of 9999 that the correction carries out of range
        // keep an empty Hijri date.
        Calendar.DayOf(day.Gregorian, day.Told);
        told.push_back(day);
    }
    auto const firstApproximate = std::find_if(
        told.begin(), told.end(), [](const TDay& Day) { return Day.Told.Approximate; });
    auto const standIn =
        std::any_of(told.begin(), told.end(), [](const TDay& Day) { return Day.Told.StandIn; });
    auto const header = S(PageGregorianCaption(Month.Year, Month.Month));
    auto const hijriHeader = S(PageHijriCaption(Calendar, Month.Year, Month.Month));
    if (Options.Json) {
        QJsonArray list;
        for (auto const& day : told) {
            QJsonObject object;
            object["gregorian"] = Q(IsoDate(day.Gregorian));
            object["weekday"] =
                DayOfWeek(day.Gregorian.Year, day.Gregorian.Month, day.Gregorian.Day);
            AddHijriFields(object, day.Told.Hijri);
            object["event"] = IsEmptyDatePack(day.Told.Hijri)
                                  ? QJsonValue(QJsonValue::Null)
                                  : QJsonValue(HolyDayNameOf(day.Told.Hijri));
            object["approximate"] = day.Told.Approximate;
            list.append(object);
        }
        QJsonObject object;
        object["gregorian_year"] = Month.Year;
        object["gregorian_month"] = Month.Month;
        object["gregorian_text"] = Q(header);
        object["hijri_text"] = Q(hijriHeader);
        object["method"] =
            Q(MethodId(standIn ? TCalculationMethod::Calculated : Calendar.Method()));
        object["correction"] = Calendar.Correction();
        object["approximate"] = firstApproximate != told.end();
        object["days"] = list;
        return JsonText(QJsonDocument(object)) + "\n";
    }

    // The week as the language in force begins it (Sunday in English).
    auto const firstDay = TextStyle().FirstDayOfWeek;
    std::string weekdays;
    for (int col = 0; col < DaysPerWeek; ++col) {
        // Two columns each, a one-letter heading (Arabic's) standing right.
        auto const heading = QCoreApplication::translate(
            "moonleaf-date",
            WeekdayColumns.at(static_cast<std::size_t>(WeekdayOfColumn(col, firstDay) - 1)));
        weekdays += (col == 0 ? "" : " ") + S(heading.rightJustified(2));
    }
    std::string text = Centred(header) + "\n" + Centred(hijriHeader) + "\n" + weekdays + "\n";
    auto const trimmed = [](std::string Line) {
        Line.erase(Line.find_last_not_of(' ') + 1);
        return Line + "\n";
    };
    auto const cell = [](int Number) { return (Number < 10 ? " " : "") + Digits(Number); };
    auto const firstColumn = DayCellOf(Month.Year, Month.Month, 1, firstDay).Col;
    for (int start = 1 - firstColumn; start <= days; start += DaysPerWeek) {
        std::string gregorian;
        std::string hijri;
        for (int d = start; d < start + DaysPerWeek; ++d) {
            auto const separator = d == start ? "" : " ";
            gregorian += separator;
            hijri += separator;
            if (d < 1 || d > days) {
                gregorian += "  ";
                hijri += "  ";
                continue;
            }
            gregorian += cell(d);
            auto const& day = told[static_cast<std::size_t>(d - 1)].Told;
            hijri += IsEmptyDatePack(day.Hijri) ? "  " : cell(day.Hijri.Day);
        }
        if (start > 1 - firstColumn)
            text += "\n";
        text += trimmed(gregorian) + trimmed(hijri);
    }
    if (firstApproximate != told.end())
        //: %1 is a date written YYYY-MM-DD.
        text += "\n" +
                S(QCoreApplication::translate("moonleaf-date",
                                              "From %1 on, the Hijri days are predictions.")
                      .arg(QString::fromStdString(IsoDate(firstApproximate->Gregorian)))) +
                "\n";
    if (standIn)
        text += "\n" + StandInLine(Calendar) + ".\n";
    return text;
}

std::string IsoSpan(const THolyDay& Day) {
    auto text = IsoDate(Day.FirstGregorian);
    if (!(Day.LastGregorian == Day.FirstGregorian))
        text += "/" + IsoDate(Day.LastGregorian); // an ISO 8601 interval
    return text;
}

int64_t FirstDayNumber(const THolyDay& Day) {
    return DayNumber(Day.FirstGregorian.Year, Day.FirstGregorian.Month, Day.FirstGregorian.Day);
}

QJsonObject HolyDayJson(const THolyDay& Day, const QString& Name, const QString& Description) {
    QJsonObject object;
    object["name"] = Name;
    object["description"] = Description;
    object["first"] = Q(IsoDate(Day.FirstGregorian));
    object["last"] = Q(IsoDate(Day.LastGregorian));
    object["hijri_first"] = Q(IsoDate(Day.FirstHijri));
    object["hijri_last"] = Q(IsoDate(Day.LastHijri));
    object["hijri_text"] = HijriDateText(Day.FirstHijri);
    object["gregorian_text"] = GregorianDateText(Day.FirstGregorian);
    object["approximate"] = Day.Approximate;
    return object;
}

struct TYearDays {
    std::vector<THolyDay> HolyDays;
    std::vector<THolyDay> FastingDays; // empty unless asked for
};

TYearDays DaysOfYear(const TOptions& Options, const THijriCalendar& Calendar, int32_t Year) {
    TYearDays days;
    if (HolyDaysOfHijriYear(Calendar, Year, days.HolyDays) == TConversionStatus::OutOfRange ||
        (Options.Fasting &&
         FastingDaysOfHijriYear(Calendar, Year, days.FastingDays) == TConversionStatus::OutOfRange))
        throw TCliError("Hijri year " + std::to_string(Year) + " lies outside the calendar");
    return days;
}

// Umm al-Qura outside its years: the calculated calendar lends the months.
bool YearLent(const THijriCalendar& Calendar, int32_t Year) {
    return !Calendar.Months().Method().OwnMonth(HijriMonthNumber(Year, 1));
}

// The lists of --events and --ics are read by programs, line by line or as
// a calendar file: the note that the calculated calendar stood in goes to
// standard error, where it is told and parses as nothing.
void NoteLentYear(const THijriCalendar& Calendar, int32_t Year, std::ostream& Err) {
    if (YearLent(Calendar, Year))
        Err << ProgramName << ": " << StandInLine(Calendar) << "\n";
}

std::string EventsReport(const TOptions& Options, const THijriCalendar& Calendar, int32_t Year) {
    auto const days = DaysOfYear(Options, Calendar, Year);
    auto const standIn = YearLent(Calendar, Year);
    if (!Options.Json) {
        // Holy days and fasting days in date order; on one day the holy day first.
        std::vector<std::pair<const THolyDay*, std::string>> lines;
        for (auto const& day : days.HolyDays)
            lines.push_back({&day, S(HolyDayName(day.Event))});
        for (auto const& day : days.FastingDays)
            lines.push_back({&day, FastingDayName(day.Event)});
        std::stable_sort(lines.begin(), lines.end(), [](const auto& A, const auto& B) {
            return FirstDayNumber(*A.first) < FirstDayNumber(*B.first);
        });
        std::string text;
        for (auto const& [day, name] : lines)
            text += IsoSpan(*day) + "\t" + S(HijriDateText(day->FirstHijri)) + "\t" + name + "\n";
        return text;
    }
    QJsonArray events;
    for (auto const& day : days.HolyDays) {
        events.append(HolyDayJson(day, HolyDayName(day.Event), HolyDayDescription(day.Event)));
    }
    QJsonObject object;
    object["hijri_year"] = Year;
    object["correction"] = Calendar.Correction();
    object["method"] = Q(MethodId(standIn ? TCalculationMethod::Calculated : Calendar.Method()));
    object["events"] = events;
    if (Options.Fasting) {
        QJsonArray fasting;
        for (auto const& day : days.FastingDays)
            fasting.append(HolyDayJson(day, Q(FastingDayName(day.Event)), Q(SunnahFastText())));
        object["fasting"] = fasting;
    }
    return JsonText(QJsonDocument(object)) + "\n";
}

// The old file stays whole unless the new one is complete; an output folder
// that does not exist is an error, not something to create, and only a
// regular file is replaced (a device, FIFO or folder is refused).
void WriteFileWhole(const std::string& Path, const std::string& Content) {
    // A name that is not valid in the system's encoding (UTF-8) would come
    // back from the toolkit's file names with a stand-in character: another
    // file would be written, and success reported.
    auto const name = QFile::decodeName(QByteArray::fromStdString(Path));
    if (QFile::encodeName(name).toStdString() != Path)
        throw TCliError("cannot write " + Quoted(Path) +
                        ": the file name is not valid in the system's encoding");
    QString reason;
    if (!WriteFileAtomically(name, QByteArray::fromStdString(Content), false, &reason))
        throw TCliError("cannot write " + Quoted(Path) + ": " + reason.toStdString());
}

// Success only once the output has reached its file or pipe: a full disk
// or a closed output is an error, also for --help and --version.
int Written(std::ostream& Out, const std::string& Report) {
    Out << Report;
    Out.flush();
    if (!Out)
        throw TCliError("cannot write the output");
    return ExitSuccess;
}

int Run(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err) {
    auto const options = ParseArguments(Arguments);
    // Every text below in the language of the settings file, else the
    // user's; the keys of --json and the ISO dates stay as they are.
    auto const stored = StoredSettings();
    ApplyLanguage(stored.Language);
    if (options.Help)
        return Written(Out, Tr(UsageSource));
    if (options.Version)
        return Written(Out, std::string(ProgramName) + " " + MOONLEAF_VERSION + "\n");

    auto const calendar = ChosenCalendar(options, stored, Err);
    std::string report;
    switch (options.Mode) {
    case TMode::Today: {
        auto const fromSunset = options.FromSunset || stored.Calendar.DayFromSunset;
        auto const place = ChosenPlace(options, stored, fromSunset);
        auto const now = TellToday(calendar, Moment(options), fromSunset, place);
        // Without libitl the day still comes, changed at the evening hour
        // as where the Sun does not set; the user learns why.
        if (fromSunset && place)
            if (auto const error = SunsetLibraryError(); !error.isEmpty())
                Err << ProgramName << ": no sunset (" << error.toStdString()
                    << "); the Hijri day changes at "
                    << QTime(ObservationHour, ObservationMinute).toString("HH:mm").toStdString()
                    << "\n";
        auto day = FromGregorian(calendar, now.Gregorian, true);
        day.Now = now;
        day.FromSunset = fromSunset;
        report = DayReport(options, calendar, day);
        break;
    }
    case TMode::Gregorian:
        report = DayReport(options, calendar,
                           FromGregorian(calendar, GregorianDate(options.Subject, "date"), false));
        break;
    case TMode::Hijri:
        report = DayReport(options, calendar, FromHijri(calendar, HijriDate(options.Subject)));
        break;
    case TMode::Month:
        report = MonthReport(options, calendar, GregorianMonth(options.Subject));
        break;
    case TMode::Events: {
        auto const year = HijriYear(options.Subject);
        report = EventsReport(options, calendar, year);
        if (!options.Json)
            NoteLentYear(calendar, year, Err);
        break;
    }
    case TMode::Calendar: {
        auto const year = HijriYear(options.Subject);
        auto const days = DaysOfYear(options, calendar, year);
        NoteLentYear(calendar, year, Err);
        auto const ics = HolyDayCalendar(year, calendar.Correction(), days.HolyDays,
                                         days.FastingDays, CurrentDateTime());
        if (options.Output && *options.Output != "-") {
            WriteFileWhole(*options.Output, ics);
            return ExitSuccess;
        }
        report = ics;
        break;
    }
    }
    return Written(Out, report);
}

} // namespace

int RunMoonleafDate(const std::vector<std::string>& Arguments, std::ostream& Out,
                    std::ostream& Err) {
    try {
        return Run(Arguments, Out, Err);
    } catch (const TCliError& error) {
        Err << ProgramName << ": " << error.what() << "\n";
        return ExitBadInput;
    } catch (const std::exception& error) {
        Err << ProgramName << ": internal error: " << error.what() << "\n";
        return ExitInternalError;
    }
}
