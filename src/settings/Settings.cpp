#include "settings/Settings.h"

#include "platform/AppFolder.h"
#include "platform/IniFile.h"
#include "platform/StartupEntry.h"
#include "widgets/DlgMsg.h"
#include "widgets/Utilities.h"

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

const QString StartUpFailureText = QStringLiteral(
    "Unable to update the Registry!\r\n\r\nPlease ensure you have sufficient privileges.");

void ShowStartUpFailure(const QString& Heading) {
    ShowMsgDlg(nullptr, mkError, MsgHeightSmall, true, Heading, StartUpFailureText, mbOK);
}

} // namespace

ESettingsWriteError::ESettingsWriteError(const QString& FileName)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(FileName).toStdString()) {}

void DefaultSettings(TSettings& S) {
    S.Maximise = true;
    S.NewsOnStart = true;
    S.HijriOffSet = 0;
    S.ColorScheme = 0;
    S.ColorWordHL = 1;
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
    // Only the correction is checked here; a scheme index out of range is
    // handled where it is used.
    if (loaded.HijriOffSet > HijriOffSetMax || loaded.HijriOffSet < HijriOffSetMin)
        loaded.HijriOffSet = defaults.HijriOffSet;
    Settings = loaded;
}

void SaveSettings() {
    TIniFile file(QString::fromLatin1(SettingsFileName));
    // All five keys go out in one write, so a failure leaves the old file as
    // it was instead of half of the new values.
    file.WriteBool(SectionGeneral, KeyMaximise, Settings.Maximise);
    file.WriteBool(SectionGeneral, KeyNewsOnStart, Settings.NewsOnStart);
    file.WriteInteger(SectionGeneral, KeyHijriOffSet, Settings.HijriOffSet);
    file.WriteInteger(SectionColorScheme, KeyColorScheme, Settings.ColorScheme);
    file.WriteInteger(SectionColorScheme, KeyColorWordHL, Settings.ColorWordHL);
    if (!file.UpdateFile())
        throw ESettingsWriteError(file.FileName());

    auto const name = QString::fromLatin1(StartUpValueName);
    if (Settings.Maximise)
        EnableWindowsStartUp(name, StartUpCommand());
    else
        DisableWindowsStartUp(name);
}

QString StartUpCommand() {
    // The entry names the program that is running: a file that is not there
    // (the old fixed name) would never start.
    return AppPath + ProgramFileName();
}

bool EnableWindowsStartUp(const QString& Name, const QString& Command) {
    if (WriteStartupEntry(Name, Command))
        return true;
    ShowStartUpFailure(QStringLiteral("Cannot Enable Windows StartUp!"));
    return false;
}

bool DisableWindowsStartUp(const QString& Name) {
    if (RemoveStartupEntry(Name))
        return true;
    ShowStartUpFailure(QStringLiteral("Cannot Disable Windows StartUp!"));
    return false;
}
