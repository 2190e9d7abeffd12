/*
 * Maps the [Language] section of a settings file to TLanguageSettings and back. Reading starts
 * from the defaults and then checks each value: a language code must pass IsLanguageCode, and the
 * digit and week-start words go through two small name tables. Writing turns the values back into
 * names and passes each one through WriteKey, which leaves an absent key absent when its value is
 * the default.
 */
#include "core/LanguageSettings.h"

#include "core/IniFile.h"

#include <array>
#include <utility>

namespace {

const QString SectionLanguage = QStringLiteral("Language");
const QString KeyLanguage = QStringLiteral("Language");
const QString KeyDigits = QStringLiteral("Digits");
const QString KeyFirstDayOfWeek = QStringLiteral("FirstDayOfWeek");

// TDigits::AsLanguage has no name here, so ToName gives it the empty string, which WriteKey treats
// as the default.
constexpr std::array<std::pair<TDigits, const char*>, 3> DigitNames = {{
    {TDigits::Western, "western"},
    {TDigits::ArabicIndic, "arabic-indic"},
    {TDigits::Extended, "extended"},
}};

// The weekdays a user may start the week with; 1 = Sunday.
constexpr std::array<std::pair<int, const char*>, 3> WeekStartNames = {{
    {7, "saturday"},
    {1, "sunday"},
    {2, "monday"},
}};

template <typename T, std::size_t N>
T FromName(const std::array<std::pair<T, const char*>, N>& Names, const QString& Name, T Default) {
    // " Monday " matches "monday" and gives 2.
    auto const key = Name.trimmed().toLower();
    for (auto const& [value, name] : Names)
        if (key == QLatin1String(name))
            return value;
    return Default;
}

template <typename T, std::size_t N>
QString ToName(const std::array<std::pair<T, const char*>, N>& Names, T Value) {
    for (auto const& [value, name] : Names)
        if (value == Value)
            return QString::fromLatin1(name);
    return {};
}

// A language code as the file may hold it: letters, and a region after "_"
// or "-"; anything else (a path, a blank) is no language.
bool IsLanguageCode(const QString& Code) {
    // "ar_SA" and "en-GB" pass, while "../x" fails on '.' and '/'.
    if (Code.isEmpty() || Code.size() > 16)
        return false;
    for (auto const c : Code)
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('-'))
            return false;
    return true;
}

void WriteKey(TIniFile& File, const QString& Key, const QString& Value) {
    // An empty value for a key the file already has writes the key as empty rather than removing
    // it.
    if (!Value.isEmpty() || File.ValueExists(SectionLanguage, Key))
        File.WriteString(SectionLanguage, Key, Value);
}

} // namespace

void ReadLanguageSettings(const TIniFile& File, TLanguageSettings& S) {
    // The reset means a key that is absent or not understood gives the default, not a value left
    // over from an earlier read.
    S = TLanguageSettings{};
    auto const language = File.ReadString(SectionLanguage, KeyLanguage, {}).trimmed();
    if (IsLanguageCode(language))
        S.Language = language;
    S.Digits =
        FromName(DigitNames, File.ReadString(SectionLanguage, KeyDigits, {}), TDigits::AsLanguage);
    S.FirstDayOfWeek =
        FromName(WeekStartNames, File.ReadString(SectionLanguage, KeyFirstDayOfWeek, {}), 0);
}

void WriteLanguageSettings(TIniFile& File, const TLanguageSettings& S) {
    // This changes only the file's text in memory, and nothing reaches the disk until the caller
    // runs TIniFile::UpdateFile.
    WriteKey(File, KeyLanguage, S.Language);
    WriteKey(File, KeyDigits, ToName(DigitNames, S.Digits));
    WriteKey(File, KeyFirstDayOfWeek, ToName(WeekStartNames, S.FirstDayOfWeek));
}
