#include "cli/StoredCorrection.h"

#include "core/SettingsFile.h"

int StoredCorrection() {
    // Loading reads only; a value outside -2..2 loads as 0, as in the calendar.
    LoadSettings();
    return Settings.HijriOffSet;
}
