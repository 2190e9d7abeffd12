#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The program's one reading of whole numbers, one trimming and the text
// routines built on them (fields, markers, case-blind comparison), shared by
// the settings file, the news replies, the fonts check and the menus, so that
// a value means the same wherever it is read. No GUI: the news reply parser
// and its fuzzer need them without one.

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

// Text routines. Trimming is TrimText; upper-casing changes only the letters
// a to z (UpperCaseAscii).

// S is an integer by ParseInteger.
bool IsInteger(const QString& S);
// The part of S in front of the first Sub (case-sensitive); empty when Sub
// does not occur.
QString TextBefore(const QString& S, const QString& Sub);
// The part of S behind the first Sub; empty when Sub does not occur.
QString TextAfter(const QString& S, const QString& Sub);
// S with every non-overlapping occurrence of Old, found left to right,
// replaced by New; S unchanged when Old is empty.
QString ReplaceAll(const QString& S, const QString& Old, const QString& New);
QString RemoveAll(const QString& S, const QString& Sub);
// The fields of S between line breaks (CR, LF, CR LF) and occurrences of
// Delim; a NUL ends the text; a break at the very end adds no empty field.
QStringList SplitText(const QString& S, const QString& Delim);
void TrimItems(QStringList& List);
QStringList SplitTrimmed(const QString& S, const QString& Delim);
bool SameTextTrimmed(const QString& A, const QString& B);
// Index of the first item equal to S by SameTextTrimmed; -1 if none.
int IndexOfText(const QStringList& List, const QString& S);
// The last character of S; the character with code 0 when S is empty.
QChar LastChar(const QString& S);
QString UpperCaseAscii(const QString& S);
