#pragma once

#include <optional>
#include <string_view>

// The ways the calendar can tell the Hijri months.
enum class TCalculationMethod {
    Calculated, // the Moon's age each evening and the mean-month estimate (the default)
    UmmAlQura,  // Saudi Arabia's official calendar, 1300..1600 A.H.; calculated outside
    Civil,      // the tabular (arithmetic) Islamic calendar, Friday epoch
};

inline constexpr TCalculationMethod DefaultCalculationMethod = TCalculationMethod::Calculated;

// "calculated", "umm-al-qura", "civil": the settings file's and the command
// line's name of a method.
std::string_view MethodId(TCalculationMethod Method);
std::optional<TCalculationMethod> MethodFromId(std::string_view Id);
// "Calculated", "Umm al-Qura", "Tabular (civil)": its name for the user.
std::string_view MethodName(TCalculationMethod Method);
