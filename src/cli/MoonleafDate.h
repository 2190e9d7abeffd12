#pragma once

#include <iosfwd>
#include <string>
#include <vector>

constexpr int ExitSuccess = 0;
constexpr int ExitInternalError = 1;
constexpr int ExitBadInput = 2; // bad input, a range not supported, an unwritable file

// Fixes "today" for tests and screenshots: a date YYYY-MM-DD.
constexpr const char* TodayVariable = "MOONLEAF_TODAY";

// moonleaf-date with the arguments after the program name. Results go to
// Out; an error is one line on Err, and then Out holds nothing of the
// result. Returns the exit code.
int RunMoonleafDate(const std::vector<std::string>& Arguments, std::ostream& Out,
                    std::ostream& Err);
