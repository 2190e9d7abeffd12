#include "core/CalendarSettings.h"

#include "core/IniFile.h"
#include "engine/MonthTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString SectionCalendar = QStringLiteral("Calendar");
const QString SectionMonthStarts = QStringLiteral("MonthStarts");
const QString KeyMethod = QStringLiteral("Method");
const QString KeySightingQuestion = QStringLiteral("SightingQuestion");
const QString KeyHolyDayReminders = QStringLiteral("HolyDayReminders");
const QString KeyFastingDays = QStringLiteral("FastingDays");
const QString KeyDayFromSunset = QStringLiteral("DayFromSunset");
const QString KeyPlace = QStringLiteral("Place");
const QString KeySightingAsked = QStringLiteral("SightingAsked");
const QString KeyLastReminded = QStringLiteral("LastReminded");

struct TSightingChoiceId {
    TSightingChoice Choice;
    const char* Id;
};
constexpr TSightingChoiceId SightingChoiceIds[] = {
    {TSightingChoice::Never, "never"},
    {TSightingChoice::HolyMonths, "ramadhan-shawwal-dhu-al-hijjah"},
    {TSightingChoice::EveryMonth, "every-month"},
};

// The numbers of Text's fields between hyphens, each of ASCII digits and as
// long as its Lengths entry allows ({fewest, most}); nothing when the count
// of fields or any field does not fit. Read by hand, not by a regular
// expression: settings are read at every start, and compiling one pages in
// the expression compiler.
template <std::size_t Fields>
std::optional<std::array<int, Fields>>
DigitFields(const QString& Text, const std::array<std::pair<int, int>, Fields>& Lengths) {
    auto const parts = QStringView(Text).trimmed().split(u'-');
    if (parts.size() != static_cast<qsizetype>(Fields))
        return std::nullopt;
    std::array<int, Fields> numbers{};
    for (std::size_t i = 0; i < Fields; ++i) {
        auto const& part = parts[static_cast<qsizetype>(i)];
        if (part.size() < Lengths[i].first || part.size() > Lengths[i].second ||
            !std::all_of(part.begin(), part.end(), [](QChar C) { return C >= u'0' && C <= u'9'; }))
            return std::nullopt;
        numbers[i] = part.toInt();
    }
    return numbers;
}

QString DateText(const TDatePack& Date) {
    return QString::fromStdString(IsoDateText(Date));
}

// "2026-02-18": the year four digits, month and day one or two.
std::optional<TDatePack> ParseDateValue(const QString& Value) {
    auto const fields = DigitFields<3>(Value, {{{4, 4}, {1, 2}, {1, 2}}});
    if (!fields)
        return std::nullopt;
    return TDatePack{(*fields)[2], (*fields)[1], (*fields)[0]};
}

// "1447-09": Hijri years have up to four digits in the calendar's range (five
// allowed); the month two.
std::optional<THijriYearMonth> ParseMonthKey(const QString& Key) {
    auto const fields = DigitFields<2>(Key, {{{1, 5}, {2, 2}}});
    if (!fields)
        return std::nullopt;
    THijriYearMonth const month{(*fields)[0], (*fields)[1]};
    if (month.Year < 1 || month.Month < 1 || month.Month > 12)
        return std::nullopt;
    return month;
}

// The profile rule for the calendar's keys: a value goes into the file when
// it is not the default or the file holds the key already.
void WriteIfChosen(TIniFile& File, const QString& Key, const QString& Value, bool IsDefault) {
    if (!IsDefault || File.ValueExists(SectionCalendar, Key))
        File.WriteString(SectionCalendar, Key, Value);
}

void WriteBoolIfChosen(TIniFile& File, const QString& Key, bool Value, bool Default) {
    if (Value != Default || File.ValueExists(SectionCalendar, Key))
        File.WriteBool(SectionCalendar, Key, Value);
}

// "1447-09", the key of a month's line.
QString MonthStartKey(int32_t Year, int32_t Month) {
    return QStringLiteral("%1-%2").arg(Year).arg(Month, 2, 10, QLatin1Char('0'));
}

// The month start of a line, or nothing for a line that is not one.
std::optional<TMonthStart> ParseMonthStart(const QString& Key, const QString& Value) {
    auto const month = ParseMonthKey(Key);
    auto const firstDay = ParseDateValue(Value);
    if (!month || !firstDay)
        return std::nullopt;
    return TMonthStart{month->Year, month->Month, *firstDay};
}

// The settings file's name of a sighting choice, and back (nothing for an
// unknown one).
QString SightingChoiceId(TSightingChoice Choice) {
    for (auto const& entry : SightingChoiceIds)
        if (entry.Choice == Choice)
            return QString::fromLatin1(entry.Id);
    return {};
}

std::optional<TSightingChoice> SightingChoiceFromId(const QString& Id) {
    for (auto const& entry : SightingChoiceIds)
        if (Id == QLatin1String(entry.Id))
            return entry.Choice;
    return std::nullopt;
}

} // namespace

void TakeCalendarRecords(TCalendarSettings& Working, const TCalendarSettings& InForce) {
    Working.MonthStarts = InForce.MonthStarts;
    Working.SightingAsked = InForce.SightingAsked;
    Working.LastReminded = InForce.LastReminded;
}

void ReadCalendarSettings(const TIniFile& File, TCalendarSettings& S) {
    auto const method =
        File.ReadString(SectionCalendar, KeyMethod, QString()).trimmed().toLower().toStdString();
    S.Method = MethodFromId(method).value_or(DefaultCalculationMethod);
    TCalendarSettings const defaults;
    S.SightingQuestion =
        SightingChoiceFromId(
            File.ReadString(SectionCalendar, KeySightingQuestion, {}).trimmed().toLower())
            .value_or(defaults.SightingQuestion);
    S.HolyDayReminders =
        File.ReadBool(SectionCalendar, KeyHolyDayReminders, defaults.HolyDayReminders);
    S.FastingDays = File.ReadBool(SectionCalendar, KeyFastingDays, defaults.FastingDays);
    S.DayFromSunset = File.ReadBool(SectionCalendar, KeyDayFromSunset, defaults.DayFromSunset);
    S.Place = File.ReadString(SectionCalendar, KeyPlace, {}).trimmed();
    S.SightingAsked = ParseMonthKey(File.ReadString(SectionCalendar, KeySightingAsked, {}));
    S.LastReminded =
        ParseDateValue(File.ReadString(SectionCalendar, KeyLastReminded, {})).value_or(TDatePack{});
    S.MonthStarts.clear();
    for (auto const& key : File.ReadSection(SectionMonthStarts)) {
        auto const start = ParseMonthStart(key, File.ReadString(SectionMonthStarts, key, {}));
        if (!start)
            continue;
        auto const month = HijriMonthNumber(start->Year, start->Month);
        auto const at =
            std::find_if(S.MonthStarts.begin(), S.MonthStarts.end(), [&](const TMonthStart& Other) {
                return HijriMonthNumber(Other.Year, Other.Month) >= month;
            });
        // Two lines for one month ("1447-09" and "01447-09"): the first counts.
        if (at != S.MonthStarts.end() && HijriMonthNumber(at->Year, at->Month) == month)
            continue;
        S.MonthStarts.insert(at, *start);
    }
}

void WriteCalendarSettings(TIniFile& File, const TCalendarSettings& S) {
    TCalendarSettings const defaults;
    WriteIfChosen(File, KeyMethod, QString::fromUtf8(MethodId(S.Method)),
                  S.Method == defaults.Method);
    WriteIfChosen(File, KeySightingQuestion, SightingChoiceId(S.SightingQuestion),
                  S.SightingQuestion == defaults.SightingQuestion);
    WriteBoolIfChosen(File, KeyHolyDayReminders, S.HolyDayReminders, defaults.HolyDayReminders);
    WriteBoolIfChosen(File, KeyFastingDays, S.FastingDays, defaults.FastingDays);
    WriteBoolIfChosen(File, KeyDayFromSunset, S.DayFromSunset, defaults.DayFromSunset);
    WriteIfChosen(File, KeyPlace, S.Place, S.Place.isEmpty());
    WriteIfChosen(File, KeySightingAsked,
                  S.SightingAsked ? MonthStartKey(S.SightingAsked->Year, S.SightingAsked->Month)
                                  : QString(),
                  !S.SightingAsked);
    WriteIfChosen(File, KeyLastReminded,
                  IsEmptyDatePack(S.LastReminded) ? QString() : DateText(S.LastReminded),
                  IsEmptyDatePack(S.LastReminded));
    // A line the reader took whose month is no longer announced goes; a line
    // it could not read stays for the user to mend.
    for (auto const& key : File.ReadSection(SectionMonthStarts)) {
        auto const start = ParseMonthStart(key, File.ReadString(SectionMonthStarts, key, {}));
        if (!start)
            continue;
        auto const kept =
            std::any_of(S.MonthStarts.begin(), S.MonthStarts.end(), [&](const TMonthStart& Other) {
                return Other.Year == start->Year && Other.Month == start->Month &&
                       MonthStartKey(Other.Year, Other.Month) == key;
            });
        if (!kept)
            File.DeleteKey(SectionMonthStarts, key);
    }
    for (auto const& start : S.MonthStarts)
        File.WriteString(SectionMonthStarts, MonthStartKey(start.Year, start.Month),
                         DateText(start.FirstDay));
}
