/*
 * Maps each calculation method to its settings id and user-facing name through one three-row
 * table, searched linearly both ways; an id matches only exactly, case included, and an unknown id
 * gives no value.
 */
#include "engine/CalculationMethod.h"

#include <array>

namespace {

struct TMethodNames {
    TCalculationMethod Method;
    std::string_view Id;
    std::string_view Name;
};

constexpr std::array<TMethodNames, 3> Methods = {{
    {TCalculationMethod::Calculated, "calculated", "Calculated"},
    {TCalculationMethod::UmmAlQura, "umm-al-qura", "Umm al-Qura"},
    {TCalculationMethod::Civil, "civil", "Tabular (civil)"},
}};

const TMethodNames& NamesOf(TCalculationMethod Method) {
    for (auto const& names : Methods)
        if (names.Method == Method)
            return names;
    // Reached only for a value matching no row; the first row's (Calculated) names are returned
    // then.
    return Methods.front();
}

} // namespace

std::string_view MethodId(TCalculationMethod Method) {
    return NamesOf(Method).Id;
}

std::string_view MethodName(TCalculationMethod Method) {
    return NamesOf(Method).Name;
}

std::optional<TCalculationMethod> MethodFromId(std::string_view Id) {
    for (auto const& names : Methods)
        if (names.Id == Id)
            return names.Method;
    return std::nullopt;
}
