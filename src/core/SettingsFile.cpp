#include "core/SettingsFile.h"

#include "core/AppFolder.h"
#include "core/IniFile.h"
#include "core/StartupEntry.h"
#include "engine/Ranges.h"

TSettings Settings;

namespace {

const QString SectionGeneral = QStringLiteral("General");
const QString SectionColorScheme = QStringLiteral("ColorScheme");
const QString KeyMaximise = QStringLiteral("Maximise");
const QString KeyNewsOnStart = QStringLiteral("NewsOnStart");
const QString KeyHijriOffSet = QStringLiteral("HijriOffSet");
const QString KeyColorScheme = QStringLiteral("ColorScheme");
const QString KeyColorWordHL = QStringLiteral("ColorWordHL");

constexpr int32_t LowByteMask = 0xFF; // the one-byte fields keep the low 8 bits

} // namespace

void DefaultSettings(TSettings& S) {
    S.Maximise = true;
    S.NewsOnStart = true;
    S.HijriOffSet = 0;
    S.ColorScheme = 0;
    S.ColorWordHL = 1;
    // The announced month starts are what was announced, not a preference,
    // and the records of questions asked and reminders given are what
    // happened: going back to the defaults keeps them.
    TCalendarSettings calendar;
    TakeCalendarRecords(calendar, S.Calendar);
    S.Calendar = calendar;
    S.Language = TLanguageSettings{};
}

void LoadSettings() {
    TSettings defaults;
    DefaultSettings(defaults);
    TIniFile const file(QString::fromLatin1(SettingsFileName));
    TSettings loaded;
    loaded.Maximise = file.ReadBool(SectionGeneral, KeyMaximise, defaults.Maximise);
    loaded.NewsOnStart = file.ReadBool(SectionGeneral, KeyNewsOnStart, defaults.NewsOnStart);
    loaded.HijriOffSet = file.ReadInteger(SectionGeneral, KeyHijriOffSet, defaults.HijriOffSet);
    loaded.ColorScheme = static_cast<uint8_t>(
        file.ReadInteger(SectionColorScheme, KeyColorScheme, defaults.ColorScheme) & LowByteMask);
    loaded.ColorWordHL = static_cast<uint8_t>(
        file.ReadInteger(SectionColorScheme, KeyColorWordHL, defaults.ColorWordHL) & LowByteMask);
    ReadCalendarSettings(file, loaded.Calendar);
    ReadLanguageSettings(file, loaded.Language);
    // Only the correction is checked here; a scheme index out of range is
    // handled where it is used.
    if (loaded.HijriOffSet > MaxHijriOffset || loaded.HijriOffSet < -MaxHijriOffset)
        loaded.HijriOffSet = defaults.HijriOffSet;
    Settings = loaded;
}

namespace {

// A file read only in part is never written back: what lay beyond would be lost.
TSettingsSaveStatus UpdateSettingsFile(TIniFile& File, QString* Reason) {
    if (File.ReadStatus() == TFileReadStatus::TooLarge)
        return TSettingsSaveStatus::FileTooLarge;
    return File.UpdateFile(Reason) ? TSettingsSaveStatus::Saved
                                   : TSettingsSaveStatus::FileNotWritten;
}

} // namespace

TSettingsSaveStatus WriteSettings(QString* Reason) {
    TIniFile file(QString::fromLatin1(SettingsFileName));
    // All five keys go out in one write, so a failure leaves the old file as
    // it was instead of half of the new values.
    file.WriteBool(SectionGeneral, KeyMaximise, Settings.Maximise);
    file.WriteBool(SectionGeneral, KeyNewsOnStart, Settings.NewsOnStart);
    file.WriteInteger(SectionGeneral, KeyHijriOffSet, Settings.HijriOffSet);
    file.WriteInteger(SectionColorScheme, KeyColorScheme, Settings.ColorScheme);
    file.WriteInteger(SectionColorScheme, KeyColorWordHL, Settings.ColorWordHL);
    WriteCalendarSettings(file, Settings.Calendar);
    WriteLanguageSettings(file, Settings.Language);
    if (auto const saved = UpdateSettingsFile(file, Reason); saved != TSettingsSaveStatus::Saved)
        return saved;

    auto const name = QString::fromLatin1(StartUpValueName);
    if (Settings.Maximise)
        return EnableWindowsStartUp(name, StartUpCommand())
                   ? TSettingsSaveStatus::Saved
                   : TSettingsSaveStatus::StartUpNotEnabled;
    return DisableWindowsStartUp(name) ? TSettingsSaveStatus::Saved
                                       : TSettingsSaveStatus::StartUpNotDisabled;
}

TSettingsSaveStatus WriteCalendarSettingsFile(QString* Reason) {
    TIniFile file(QString::fromLatin1(SettingsFileName));
    WriteCalendarSettings(file, Settings.Calendar);
    return UpdateSettingsFile(file, Reason);
}

QString SettingsFilePath() {
    return ProfileFilePath(QString::fromLatin1(SettingsFileName));
}

QString StartUpCommand() {
    // The entry names the program that is running: a file that is not there
    // (the old fixed name) would never start.
    return ProgramFolder() + ProgramFileName();
}

bool EnableWindowsStartUp(const QString& Name, const QString& Command) {
    return WriteStartupEntry(Name, Command);
}

bool DisableWindowsStartUp(const QString& Name) {
    return RemoveStartupEntry(Name);
}
