#include "cli/StoredCorrection.h"

#ifdef MOONLEAF_CLI_HAS_SETTINGS
#include "settings/Settings.h"

int StoredCorrection() {
    LoadSettings();
    return Settings.HijriOffSet;
}
#else
int StoredCorrection() {
    return 0;
}
#endif
