#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The program's one reading of whole numbers and one trimming, shared by the
// settings file, the news replies and the text routines, so that a value
// means the same wherever it is read.

// Trimming removes every character with a code from 0 to 32 at both ends;
// other white space (a no-break space, say) is text.
constexpr bool IsTrimmedCode(char32_t Code) {
    return Code <= U' ';
}
QString TrimText(const QString& S);
QByteArray TrimText(const QByteArray& S);

// S trimmed as a signed 32-bit integer: an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X". Decimal
// must fit the signed range; hexadecimal takes any 32-bit pattern, so
// "$FFFFFFFF" is -1. Anything else, or nothing, gives no value.
std::optional<int32_t> ParseInteger(const QString& S);
