#include "settings/Settings.h"

#include "core/DateTexts.h"
#include "core/IniFile.h"
#include "widgets/DlgMsg.h"

#include <QCoreApplication>
#include <utility>

namespace {

QString Tr(const char* Text) {
    return QCoreApplication::translate("Settings", Text);
}

void ShowStartUpFailure(const QString& Heading) {
    //: Under "Cannot Enable Windows StartUp!": the start-up entry could not be written.
    ShowMsgDlg(
        nullptr, mkError, MsgHeightSmall, true, Heading,
        Tr(QT_TRANSLATE_NOOP(
            "Settings", "Unable to update the Registry!\r\n\r\nPlease ensure you have sufficient "
                        "privileges.")),
        mbOK);
}

// Said at the first refused save of a run, not at start: the refusal is what
// the user must hear about, with the change just made in view, and a program
// started at login that never saves has nothing to tell. Later saves of the
// same run are refused the same way and say nothing more.
void ShowFileTooLargeOnce() {
    static bool shown = false;
    if (std::exchange(shown, true))
        return;
    constexpr qsizetype BytesPerKiB = 1024;
    //: The heading when the settings file is too large to be rewritten.
    auto const heading = Tr(QT_TRANSLATE_NOOP("Settings", "Settings Not Saved!"));
    //: %1 is the settings file's path, %2 the most it may hold in kibibytes.
    auto const text = Tr(QT_TRANSLATE_NOOP(
        "Settings", "%1 holds more than %2 KiB. Only its beginning was read, and it is not "
                    "overwritten, so that nothing beyond is lost.\r\n\r\nYour changes apply "
                    "until the program ends. Shorten the file to save them."));
    ShowMsgDlg(nullptr, mkWarning, MsgHeightMedium, true, heading,
               text.arg(SettingsFilePath(), LocalNumber(MaxIniFileBytes / BytesPerKiB)), mbOK);
}

} // namespace

ESettingsWriteError::ESettingsWriteError(const QString& FileName, const QString& Reason)
    : std::runtime_error((QStringLiteral("Unable to write to %1").arg(FileName) +
                          (Reason.isEmpty() ? QString() : QStringLiteral(": ") + Reason))
                             .toStdString()) {}

namespace {

// Reason: why the file was not written, for the user to act on.
void ReportSave(TSettingsSaveStatus Status, const QString& Reason) {
    switch (Status) {
    case TSettingsSaveStatus::Saved:
        break;
    case TSettingsSaveStatus::FileNotWritten:
        throw ESettingsWriteError(SettingsFilePath(), Reason);
    case TSettingsSaveStatus::FileTooLarge:
        ShowFileTooLargeOnce();
        break;
    case TSettingsSaveStatus::StartUpNotEnabled:
        ShowStartUpFailure(Tr(QT_TRANSLATE_NOOP("Settings", "Cannot Enable Windows StartUp!")));
        break;
    case TSettingsSaveStatus::StartUpNotDisabled:
        ShowStartUpFailure(Tr(QT_TRANSLATE_NOOP("Settings", "Cannot Disable Windows StartUp!")));
        break;
    }
}

} // namespace

void SaveSettings() {
    QString reason;
    auto const status = WriteSettings(&reason);
    ReportSave(status, reason);
}

void SaveCalendarSettings() {
    QString reason;
    auto const status = WriteCalendarSettingsFile(&reason);
    ReportSave(status, reason);
}
