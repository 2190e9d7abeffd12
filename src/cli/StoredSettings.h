#pragma once

#include "core/SettingsFile.h"

// The calendar's preferences as the user chose them in the calendar's
// preferences, read from the same settings file (a correction outside the
// range reads as 0, as in the calendar). Never writes the file.
TSettings StoredSettings();
