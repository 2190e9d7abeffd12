#include "core/Text.h"

#include <type_traits>

namespace {

constexpr int DecimalBase = 10;
constexpr int HexBase = 16;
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
    return digit < Base ? digit : -1;
}

template <typename TText> TText Trimmed(const TText& S) {
    qsizetype first = 0;
    qsizetype last = S.size();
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
    auto const limit = base == HexBase ? LargestPattern
                       : negative      ? LargestNegative
                                       : LargestPositive;
    uint64_t magnitude = 0;
    for (; pos < n; ++pos) {
        auto const digit = DigitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (magnitude > limit)
            return std::nullopt;
    }
    auto const bits = static_cast<uint32_t>(magnitude);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}
