#pragma once

#include "engine/DatePack.h"

// The forward conversion with its refusals as a result instead of a message:
// the command-line tool must not print half a result, and the engine's
// message handler has no way back to the caller but an exception.
enum class TConversionStatus {
    Converted,
    OutOfRange,    // the corrected date leaves the years 1..9999; Hijri untouched
    BadCorrection, // the correction is outside -2..+2; Hijri untouched
};

TConversionStatus CheckedGregorianToHijri(const TDatePack& Gregorian, int Correction,
                                          TDatePack& Hijri);

// The engine's own text for a refusal, so both front ends say the same.
const char* ConversionStatusText(TConversionStatus Status);
