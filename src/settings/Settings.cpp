#include "settings/Settings.h"

#include "widgets/DlgMsg.h"

namespace {

const QString StartUpFailureText = QStringLiteral(
    "Unable to update the Registry!\r\n\r\nPlease ensure you have sufficient privileges.");

void ShowStartUpFailure(const QString& Heading) {
    ShowMsgDlg(nullptr, mkError, MsgHeightSmall, true, Heading, StartUpFailureText, mbOK);
}

} // namespace

ESettingsWriteError::ESettingsWriteError(const QString& FileName)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(FileName).toStdString()) {}

void SaveSettings() {
    switch (WriteSettings()) {
    case TSettingsSaveStatus::Saved:
        break;
    case TSettingsSaveStatus::FileNotWritten:
        throw ESettingsWriteError(SettingsFilePath());
    case TSettingsSaveStatus::StartUpNotEnabled:
        ShowStartUpFailure(QStringLiteral("Cannot Enable Windows StartUp!"));
        break;
    case TSettingsSaveStatus::StartUpNotDisabled:
        ShowStartUpFailure(QStringLiteral("Cannot Disable Windows StartUp!"));
        break;
    }
}
