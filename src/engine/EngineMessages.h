#pragma once

#include <functional>
#include <string>

// The engine shows no windows: its range messages go to a handler that the
// program installs (a plain message box in the GUI). Without one they are
// dropped.
using TEngineMessageHandler = std::function<void(const std::string&)>;

inline constexpr const char* InputRangeErrorText = "INPUT RANGE ERROR!";
inline constexpr const char* OffsetRangeErrorText =
    "OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!";

// Returns the handler it replaces.
TEngineMessageHandler SetEngineMessageHandler(TEngineMessageHandler Handler);
void ShowEngineMessage(const std::string& Text);
