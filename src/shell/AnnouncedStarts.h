#pragma once

#include "engine/MonthStarts.h"

// Announces Start in Settings, replacing any entry of its month, when it
// can stand with the starts the calendar in force holds (an entry the
// calendar leaves out is not held against it, and stays listed for the user
// to mend or remove); then saves the calendar's sections. The engine's
// verdict, with its reason when refused (nothing is changed then). A file
// that cannot be written throws ESettingsWriteError after Settings changed.
TStartCheck AnnounceMonthStart(const TMonthStart& Start);

// Tells the user why Check refused a start: the refusal's reason in the
// language in force, measured against Method.
void ShowStartRefusal(const TStartCheck& Check, TCalculationMethod Method);

// Takes back the announced start of a month and saves; false when there was none.
bool WithdrawMonthStart(int32_t Year, int32_t Month);
