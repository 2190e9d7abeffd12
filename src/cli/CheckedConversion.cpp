#include "cli/CheckedConversion.h"

#include "engine/EngineMessages.h"
#include "engine/HijriConversion.h"

TConversionStatus CheckedGregorianToHijri(const TDatePack& Gregorian, int Correction,
                                          TDatePack& Hijri) {
    // The same two checks the engine makes before it would report, in its
    // order, so that the conversion below never reaches the message handler.
    if (Correction < -MaxHijriOffset || Correction > MaxHijriOffset)
        return TConversionStatus::BadCorrection;
    if (!ConvertibleWithCorrection(Gregorian, Correction))
        return TConversionStatus::OutOfRange;
    GregorianToHijri(Gregorian, Correction, Hijri);
    return TConversionStatus::Converted;
}

const char* ConversionStatusText(TConversionStatus Status) {
    switch (Status) {
    case TConversionStatus::OutOfRange:
        return InputRangeErrorText;
    case TConversionStatus::BadCorrection:
        return OffsetRangeErrorText;
    case TConversionStatus::Converted:
        break;
    }
    return "";
}
