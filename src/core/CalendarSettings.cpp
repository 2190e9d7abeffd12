#include "core/CalendarSettings.h"

#include "core/IniFile.h"
#include "engine/MonthTable.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString SectionCalendar = QStringLiteral("Calendar");
const QString SectionMonthStarts = QStringLiteral("MonthStarts");
const QString KeyMethod = QStringLiteral("Method");

// Hijri years have up to four digits in the calendar's range; the month two.
const QRegularExpression MonthKey(QStringLiteral(R"(^(\d{1,5})-(\d{2})$)"));
const QRegularExpression DateValue(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));

QString DateText(const TDatePack& Date) {
    return QStringLiteral("%1-%2-%3")
        .arg(Date.Year, 4, 10, QLatin1Char('0'))
        .arg(Date.Month, 2, 10, QLatin1Char('0'))
        .arg(Date.Day, 2, 10, QLatin1Char('0'));
}

} // namespace

QString MonthStartKey(int32_t Year, int32_t Month) {
    return QStringLiteral("%1-%2").arg(Year).arg(Month, 2, 10, QLatin1Char('0'));
}

std::optional<TMonthStart> ParseMonthStart(const QString& Key, const QString& Value) {
    auto const key = MonthKey.match(Key.trimmed());
    auto const value = DateValue.match(Value.trimmed());
    if (!key.hasMatch() || !value.hasMatch())
        return std::nullopt;
    TMonthStart start;
    start.Year = key.captured(1).toInt();
    start.Month = key.captured(2).toInt();
    start.FirstDay = {value.captured(3).toInt(), value.captured(2).toInt(),
                      value.captured(1).toInt()};
    if (start.Year < 1 || start.Month < 1 || start.Month > 12)
        return std::nullopt;
    return start;
}

void ReadCalendarSettings(const TIniFile& File, TCalendarSettings& S) {
    auto const method =
        File.ReadString(SectionCalendar, KeyMethod, QString()).trimmed().toLower().toStdString();
    S.Method = MethodFromId(method).value_or(DefaultCalculationMethod);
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
    if (S.Method != DefaultCalculationMethod || File.ValueExists(SectionCalendar, KeyMethod))
        File.WriteString(SectionCalendar, KeyMethod, QString::fromUtf8(MethodId(S.Method)));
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
