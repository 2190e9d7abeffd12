#include "core/CalendarSettings.h"

#include "core/IniFile.h"
#include "engine/MonthTable.h"

#include <QRegularExpression>
#include <algorithm>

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

// Hijri years have up to four digits in the calendar's range; the month two.
const QRegularExpression MonthKey(QStringLiteral(R"(^(\d{1,5})-(\d{2})$)"));
const QRegularExpression DateValue(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));

QString DateText(const TDatePack& Date) {
    return QString::fromStdString(IsoDateText(Date));
}

std::optional<TDatePack> ParseDateValue(const QString& Value) {
    auto const value = DateValue.match(Value.trimmed());
    if (!value.hasMatch())
        return std::nullopt;
    return TDatePack{value.captured(3).toInt(), value.captured(2).toInt(),
                     value.captured(1).toInt()};
}

std::optional<THijriYearMonth> ParseMonthKey(const QString& Key) {
    auto const key = MonthKey.match(Key.trimmed());
    if (!key.hasMatch())
        return std::nullopt;
    THijriYearMonth const month{key.captured(1).toInt(), key.captured(2).toInt()};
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
