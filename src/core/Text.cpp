/*
 * Text helpers for trimming, integer parsing, substring cutting, replacing and splitting.
 * SplitText rebuilds the text with CR LF after each line, turns every delimiter into CR LF and
 * breaks it again, so line breaks and delimiters both end items; SplitTrimmed then trims each
 * item. SameTextTrimmed and IndexOfText compare after folding ASCII letters to upper case and
 * trimming, so other letters must match exactly.
 */
#include "core/Text.h"

#include <type_traits>

namespace {

constexpr int DecimalBase = 10;
constexpr int HexBase = 16;
// A hexadecimal value may fill all 32 bits, so "$FFFFFFFF" parses and then reads as -1.
constexpr uint64_t LargestPattern = 0xFFFFFFFFull;  // eight hexadecimal digits
constexpr uint64_t LargestPositive = 2147483647ull; // INT32_MAX
constexpr uint64_t LargestNegative = 2147483648ull; // magnitude of INT32_MIN

// Only ASCII digits count: a digit of another script is not a number here.
int DigitValue(QChar C, int Base) {
    auto const c = C.unicode();
    int digit = -1;
    if (c >= u'0' && c <= u'9')
        digit = c - u'0';
    else if (c >= u'a' && c <= u'f')
        digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        digit = c - u'A' + 10;
    // For base 10 the letters give 10 to 15 and are refused here.
    return digit < Base ? digit : -1;
}

template <typename TText> TText Trimmed(const TText& S) {
    qsizetype first = 0;
    qsizetype last = S.size();
    // Bytes are read as unsigned, so 0x80 to 0xFF reach IsTrimmedCode as 128 to 255 and not as
    // negative codes.
    auto const code = [&S](qsizetype i) {
        if constexpr (std::is_same_v<TText, QString>)
            return static_cast<char32_t>(S[i].unicode());
        else
            return static_cast<char32_t>(static_cast<unsigned char>(S[i]));
    };
    while (first < last && IsTrimmedCode(code(first)))
        ++first;
    while (last > first && IsTrimmedCode(code(last - 1)))
        --last;
    return S.mid(first, last - first);
}

// Breaks a text into lines at CR, LF and CR LF; a NUL ends the text; a break
// at the very end adds no empty line.
QStringList BreakLines(const QString& S) {
    QStringList lines;
    QString line;
    qsizetype i = 0;
    const qsizetype n = S.size();
    bool open = false; // characters (or nothing) since the last break form a line
    while (i < n) {
        const QChar c = S[i];
        if (c.unicode() == 0)
            break;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            open = false;
            // CR LF counts as one break, so "a\r\nb" gives two lines and not three.
            if (c == QLatin1Char('\r') && i + 1 < n && S[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            continue;
        }
        line.append(c);
        open = true;
        ++i;
    }
    // "a\n" gives ["a"] and an empty text gives no lines, but "\n\n" gives two empty lines.
    if (open)
        lines.append(line);
    return lines;
}

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString TrimText(const QString& S) {
    return Trimmed(S);
}

QByteArray TrimText(const QByteArray& S) {
    return Trimmed(S);
}

std::optional<int32_t> ParseInteger(const QString& S) {
    auto const text = TrimText(S);
    qsizetype pos = 0;
    auto const n = text.size();
    bool negative = false;
    if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    int base = DecimalBase;
    // The sign comes before the prefix, so "-$10" is -16; "$1F", "x1F" and "0x1F" are all 31.
    if (pos < n && (text[pos] == u'$' || text[pos] == u'x' || text[pos] == u'X')) {
        base = HexBase;
        pos += 1;
    } else if (pos + 1 < n && text[pos] == u'0' &&
               (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
        base = HexBase;
        pos += 2;
    }
    if (pos == n)
        return std::nullopt; // a sign or a prefix with no digits
    // A decimal value is limited to the int32 range for its sign.
    auto const limit = base == HexBase ? LargestPattern
                       : negative      ? LargestNegative
                                       : LargestPositive;
    uint64_t magnitude = 0;
    for (; pos < n; ++pos) {
        auto const digit = DigitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // The test after each digit keeps the magnitude at most limit × 16 + 15, far below the
        // 64-bit limit.
        if (magnitude > limit)
            return std::nullopt;
    }
    auto const bits = static_cast<uint32_t>(magnitude);
    // Negating in unsigned arithmetic lets "-2147483648" give 0x80000000 and so INT32_MIN; "-$1"
    // gives 0xFFFFFFFF and so -1.
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

QString UpperCaseAscii(const QString& S) {
    QString result = S;
    for (QChar& c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

bool IsInteger(const QString& S) {
    return ParseInteger(S).has_value();
}

QString TextBefore(const QString& S, const QString& Sub) {
    if (Sub.isEmpty())
        return QString();
    const qsizetype at = S.indexOf(Sub, 0, Qt::CaseSensitive);
    // An empty result means either no match or a match at the start.
    return at < 0 ? QString() : S.left(at);
}

QString TextAfter(const QString& S, const QString& Sub) {
    if (Sub.isEmpty())
        return QString();
    const qsizetype at = S.indexOf(Sub, 0, Qt::CaseSensitive);
    return at < 0 ? QString() : S.mid(at + Sub.size());
}

QString ReplaceAll(const QString& S, const QString& Old, const QString& New) {
    if (Old.isEmpty())
        return S;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = S.indexOf(Old, from, Qt::CaseSensitive); at >= 0;
         at = S.indexOf(Old, from, Qt::CaseSensitive)) {
        result += QStringView(S).mid(from, at - from);
        result += New;
        // After a match the search goes on past it, so "aaa" with "aa" replaced by "b" gives "ba".
        from = at + Old.size(); // matches never overlap
    }
    // With no match the text is returned as it was given.
    if (from == 0)
        return S;
    result += QStringView(S).mid(from);
    return result;
}

QString RemoveAll(const QString& S, const QString& Sub) {
    return ReplaceAll(S, Sub, QString());
}

QStringList SplitText(const QString& S, const QString& Delim) {
    QString joined;
    for (const QString& line : BreakLines(S))
        joined += line + CrLf;
    return BreakLines(ReplaceAll(joined, Delim, CrLf));
}

void TrimItems(QStringList& List) {
    for (QString& item : List)
        item = TrimText(item);
}

QStringList SplitTrimmed(const QString& S, const QString& Delim) {
    QStringList items = SplitText(S, Delim);
    TrimItems(items);
    return items;
}

bool SameTextTrimmed(const QString& A, const QString& B) {
    return TrimText(UpperCaseAscii(A)) == TrimText(UpperCaseAscii(B));
}

int IndexOfText(const QStringList& List, const QString& S) {
    for (qsizetype i = 0; i < List.size(); ++i) {
        if (SameTextTrimmed(List[i], S))
            return static_cast<int>(i);
    }
    return -1;
}

QChar LastChar(const QString& S) {
    // An empty text gives QChar(0).
    return S.isEmpty() ? QChar(0) : S.back();
}
