#pragma once

#include <functional>

// Whether the desktop has a notification area. Tests may answer for it: the
// offscreen platform has none, a desktop under test may.
bool SystemTrayAvailable();
void SetSystemTrayAvailableSource(std::function<bool()> Source);
