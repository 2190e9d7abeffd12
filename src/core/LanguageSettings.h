#pragma once

#include <QString>

class TIniFile;

// Which digits the dates are written in.
enum class TDigits {
    AsLanguage,  // what the language's users write (see DefaultDigits)
    Western,     // 0-9
    ArabicIndic, // U+0660..U+0669
    Extended,    // extended Arabic-Indic, U+06F0..U+06F9 (Persian, Urdu)
};

// The language preferences, kept in the settings file beside the others
// with the same profile rules:
//   [Language]  Language=ar            empty: the system's language
//               Digits=western | arabic-indic | extended
//               FirstDayOfWeek=saturday | sunday | monday
// A file without them reads as "as the system and the language have it".
struct TLanguageSettings {
    QString Language; // a language code ("ar"), empty for the system's
    TDigits Digits = TDigits::AsLanguage;
    int FirstDayOfWeek = 0; // 1 = Sunday .. 7 = Saturday; 0 as the language has it
    bool operator==(const TLanguageSettings&) const = default;
};

// Reads what the file holds; an unknown value reads as the default.
void ReadLanguageSettings(const TIniFile& File, TLanguageSettings& S);
// A key is written only when it differs from the default or the file has it
// already, so that a file from before these keys keeps every byte.
void WriteLanguageSettings(TIniFile& File, const TLanguageSettings& S);
