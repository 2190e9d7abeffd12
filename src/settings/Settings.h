#pragma once

#include "core/SettingsFile.h"

#include <QString>
#include <stdexcept>

// A settings file that cannot be written. The message is "Unable to write to "
// and the file's path, then ": " and the reason where one is known
// ("Permission denied", "No space left on device"); nobody catches it below
// the program-wide handler.
class ESettingsWriteError : public std::runtime_error {
public:
    explicit ESettingsWriteError(const QString& FileName, const QString& Reason = {});
};

// Saves Settings (WriteSettings) and tells the user what failed: an
// unwritable file (a folder, FIFO or device in its place too) throws
// ESettingsWriteError, a start-up entry that cannot be made or removed is
// shown in the message dialog ("Cannot Enable Windows StartUp!" / "Cannot
// Disable Windows StartUp!") and the save goes on. A file too large to be
// read whole is left alone; the message dialog says so once per run.
void SaveSettings();
// The same for the calendar's sections alone (WriteCalendarSettingsFile):
// what an answer, a reminder or the month starts list records.
void SaveCalendarSettings();
