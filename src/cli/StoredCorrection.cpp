#include "cli/StoredCorrection.h"

#include "core/SettingsFile.h"

int StoredCorrection() {
    // Loading reads only; a value outside the range loads as 0, as in the
    // calendar.
    LoadSettings();
    return Settings.HijriOffSet;
}
