#pragma once

#include "core/CalendarSettings.h"
#include "core/LanguageSettings.h"

#include <QString>
#include <cstdint>

// The preferences kept between runs.
struct TSettings {
    bool Maximise;       // start at login (shown as "Start with Windows")
    bool NewsOnStart;    // open the news window at start-up
    int32_t HijriOffSet; // days added to every Hijri date, -MaxHijriOffset..+MaxHijriOffset
    uint8_t ColorScheme; // colour scheme index, see SchemePicture
    uint8_t ColorWordHL; // news tree highlight index, see SchemeHighlightColor
    TCalendarSettings Calendar{}; // calculation method, announced month starts
    TLanguageSettings Language{}; // language, digits, first day of the week

    bool operator==(const TSettings&) const = default;
};

extern TSettings Settings; // the one instance, filled by LoadSettings

inline constexpr char SettingsFileName[] = "Moonleaf.ini";
inline constexpr char StartUpValueName[] = "Moonleaf";

// How a save went. The file is written first and in one piece; the
// start-up entry follows only when the file was written.
enum class TSettingsSaveStatus {
    Saved,
    FileNotWritten,     // the old file stays whole; the start-up entry is untouched
    FileTooLarge,       // not written: only its first MaxIniFileBytes were read
    StartUpNotEnabled,  // the file is written; the start-up entry could not be made
    StartUpNotDisabled, // the file is written; the start-up entry could not be removed
};

void DefaultSettings(TSettings& S);

// Fills Settings from the settings file. Never fails: a missing or unreadable
// file, one that is not a regular file (a folder, FIFO or device), a section
// or key, or a value that is not an integer, gives the default. Of a file
// larger than MaxIniFileBytes the beginning counts.
void LoadSettings();

// Writes Settings to the settings file in one atomic step, then creates or
// removes the start-up entry to match Maximise. Shows nothing: the caller
// tells the user (see SaveSettings); Reason, when given, says why the file
// was not written.
TSettingsSaveStatus WriteSettings(QString* Reason = nullptr);

// Writes only the calendar's sections of Settings (the announced starts, an
// answer to the sighting question, the last reminder) in one atomic step,
// and leaves the start-up entry alone: a reminder given while the program
// runs in the tray is no save of the preferences, and must not create the
// start-up entry of a user who never saved. Saved, FileNotWritten or
// FileTooLarge.
TSettingsSaveStatus WriteCalendarSettingsFile(QString* Reason = nullptr);

// Where the settings file is.
QString SettingsFilePath();

// The command the start-up entry runs: the program's folder and its own file name.
QString StartUpCommand();

// Create or delete the start-up entry Name; false when that failed.
bool EnableWindowsStartUp(const QString& Name, const QString& Command);
bool DisableWindowsStartUp(const QString& Name);
