#include "engine/CalculatedMethod.h"

// Written at build time by moonleaf_pack_months.
extern const TPackedMonths CalculatedPackedMonths;

const TMonthTable& CalculatedMonths() {
    static const TMonthTable table(TCalculationMethod::Calculated, CalculatedPackedMonths);
    return table;
}
