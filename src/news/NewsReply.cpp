#include "news/NewsReply.h"

#include "news/NewsProtocol.h"
#include "widgets/Utilities.h"

#include <cstdint>

namespace {

constexpr int NewsFieldCount = 3; // ID, URL, title
constexpr int MarkerLine = 0;
constexpr int AddressLine = 1;
constexpr int FirstDataLine = 2;

} // namespace

QString ReplyText(const QByteArray& Body) {
    return QString::fromLatin1(Body);
}

QStringList ReplyLines(const QString& Text) {
    // An empty delimiter splits at line breaks only.
    return SplitText(Text, QString());
}

bool IsMarkerLine(const QString& Line) {
    return SameTextTrimmed(Line, QString::fromLatin1(NewsServiceMarker));
}

std::optional<TNewsReply> ParseReply(const QString& Text) {
    const auto lines = ReplyLines(Text);
    // A reply without its address line is outside the format: treated like
    // one without the marker, so no stale or empty address is taken.
    if (lines.size() <= AddressLine || !IsMarkerLine(lines[MarkerLine]))
        return std::nullopt;
    return TNewsReply{lines[AddressLine], lines.mid(FirstDataLine)};
}

int32_t NewsItemID(const QString& Field) {
    if (!IsInteger(Field))
        return 0;
    // IsInteger vouched for the form: sign, optional hex prefix, digits that fit.
    const QString text = TrimText(Field);
    qsizetype i = 0;
    bool negative = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))
        negative = text[i++] == QLatin1Char('-');
    int base = 10;
    if (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    bool ok = false;
    const auto magnitude = text.mid(i).toULongLong(&ok, base); // [0, 2^32)
    if (!ok)
        return 0;
    // Hexadecimal is a 32-bit pattern ("$FFFFFFFF" is -1); the sign negates it.
    const auto bits = static_cast<uint32_t>(magnitude);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

std::optional<TDirectNewsItem> ParseNewsLine(const QString& Line) {
    const auto fields = SplitTrimmed(Line, QString::fromLatin1(FieldSeparator));
    if (fields.size() < NewsFieldCount)
        return std::nullopt;
    return TDirectNewsItem{fields[2], NewsItemID(fields[0]), fields[1]};
}

TDirectSiteItem ParseSiteLine(const QString& Line) {
    const auto separator = QString::fromLatin1(FieldSeparator);
    return TDirectSiteItem{TextAfter(Line, separator), TextBefore(Line, separator)};
}

QList<TDirectNewsItem> ParseNewsLines(const QStringList& Lines) {
    QList<TDirectNewsItem> items;
    for (const auto& line : Lines) {
        if (auto item = ParseNewsLine(line))
            items.append(*item);
    }
    return items;
}

QList<TDirectSiteItem> ParseSiteLines(const QStringList& Lines) {
    QList<TDirectSiteItem> items;
    for (const auto& line : Lines)
        items.append(ParseSiteLine(line));
    return items;
}
