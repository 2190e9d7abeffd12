#pragma once

#include "core/Text.h"
#include "platform/OsFamily.h"

#include <QChar>
#include <QString>
#include <QStringList>

class QWidget;

// Program-wide values, computed once before any window exists.
// The folder of the running executable, ending in "/".
extern const QString AppPath;
// The operating-system family; tests may assign another family.
extern TOSKind OSKind;

// Text routines. Positions count from 1 where the rules speak of them;
// trimming removes every character with a code from 0 to 32 at both ends;
// upper-casing changes only the letters a to z.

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

// The upper-casing that the routines above use; their trimming is TrimText.
QString UpperCaseAscii(const QString& S);

// Scrolls a scrollable widget (a scroll area, an item view or a scroll bar)
// to its top; done when the call returns.
void ScrollToTop(QWidget* Control);
