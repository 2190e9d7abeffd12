/*
 * Loads the settings file into the shared Settings, then returns Settings by value.
 */
#include "cli/StoredSettings.h"

TSettings StoredSettings() {
    LoadSettings();
    return Settings;
}
