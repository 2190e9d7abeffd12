/*
 * Maps each calculation method to its month table and builds calendars on those tables. Each table
 * is a function-local static, built on its first call and kept for the run; C++ initializes such a
 * static once, even when first calls overlap.
 */
#include "methods/Methods.h"

#include "engine/CalculatedMethod.h"
#include "engine/StandInMethod.h"
#include "methods/IcuIslamicMethod.h"

#include <memory>

namespace {

const TMonthTable& UmmAlQuraMonths() {
    // ICU's Umm al-Qura months run from month 1 of FirstUmmAlQuraYear to month 12 of
    // LastUmmAlQuraYear, and every other month is lent by the calculated table. An error ICU
    // throws while the table is built leaves this call.
    static const TMonthTable table(
        TCalculationMethod::UmmAlQura,
        std::make_unique<TStandInMethod>(std::make_unique<TIcuIslamicMethod>("islamic-umalqura"),
                                         HijriMonthNumber(FirstUmmAlQuraYear, 1),
                                         HijriMonthNumber(LastUmmAlQuraYear, 12),
                                         CalculatedMonths()));
    return table;
}

const TMonthTable& CivilMonths() {
    static const TMonthTable table(TCalculationMethod::Civil,
                                   std::make_unique<TIcuIslamicMethod>("islamic-civil"));
    return table;
}

} // namespace

const TMonthTable& MonthTableOf(TCalculationMethod Method) {
    switch (Method) {
    case TCalculationMethod::UmmAlQura:
        return UmmAlQuraMonths();
    case TCalculationMethod::Civil:
        return CivilMonths();
    case TCalculationMethod::Calculated:
        // Leaving the switch lets any value outside the listed cases fall back to the calculated
        // table.
        break;
    }
    return CalculatedMonths();
}

THijriCalendar MakeHijriCalendar(TCalculationMethod Method, int Correction,
                                 const std::vector<TMonthStart>& Starts) {
    return THijriCalendar(MonthTableOf(Method), Correction, Starts);
}
