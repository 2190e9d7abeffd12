#pragma once

// How a conversion went. The engine shows nothing: its caller decides how
// to tell the user (the windows in a plain message box with the texts
// below, the command line on standard error).
enum class TConversionStatus {
    Converted,
    OutOfRange,    // the corrected date leaves the years 1..9999; the output is untouched
    BadCorrection, // the correction is outside -2..+2; the date is converted with 0
};

inline constexpr const char* InputRangeErrorText = "INPUT RANGE ERROR!";
inline constexpr const char* OffsetRangeErrorText =
    "OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!";

// The text of a refusal; empty for Converted.
const char* ConversionStatusText(TConversionStatus Status);
