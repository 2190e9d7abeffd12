#include "news/NewsReply.h"

#include "core/Text.h"
#include "news/NewsProtocol.h"

#include <cstdint>

namespace {

constexpr int NewsFieldCount = 3; // ID, URL, title
constexpr int MarkerLine = 0;
constexpr int AddressLine = 1;
constexpr int FirstDataLine = 2;
const QChar Ellipsis(0x2026);

// Where the text's first Count lines end, by the line rule of ReplyLines
// (CR LF, LF or CR; a NUL ends the text): the rest is never split.
qsizetype EndOfLines(const QString& Text, qsizetype Count) {
    qsizetype i = 0;
    const qsizetype n = Text.size();
    for (qsizetype lines = 0; i < n && lines < Count; ++i) {
        const auto c = Text[i].unicode();
        if (c == 0)
            return i;
        if (c == '\r' || c == '\n') {
            ++lines;
            if (c == '\r' && i + 1 < n && Text[i + 1] == QLatin1Char('\n'))
                ++i;
        }
    }
    return i;
}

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
    const auto lines = ReplyLines(Text.left(EndOfLines(Text, FirstDataLine + MaxDataLines)));
    // A reply without its address line is outside the format: treated like
    // one without the marker, so no stale or empty address is taken.
    if (lines.size() <= AddressLine || !IsMarkerLine(lines[MarkerLine]))
        return std::nullopt;
    return TNewsReply{lines[AddressLine], lines.mid(FirstDataLine)};
}

int32_t NewsItemID(const QString& Field) {
    // The settings file's reading of a number: sign, "$"/"x"/"0x" hex, 32 bits.
    return ParseInteger(Field).value_or(0);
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

QString FitNodeText(const QString& Text) {
    if (Text.size() <= MaxNodeTextChars)
        return Text;
    return Text.left(MaxNodeTextChars - 1) + Ellipsis;
}

QList<TDirectNewsItem> ParseNewsLines(const QStringList& Lines) {
    QList<TDirectNewsItem> items;
    for (const auto& line : Lines) {
        if (items.size() == MaxGroupItems)
            break;
        if (auto item = ParseNewsLine(line)) {
            item->Title = FitNodeText(item->Title);
            items.append(*item);
        }
    }
    return items;
}

QList<TDirectSiteItem> ParseSiteLines(const QStringList& Lines) {
    QList<TDirectSiteItem> items;
    for (const auto& line : Lines.mid(0, MaxGroupItems)) {
        auto site = ParseSiteLine(line);
        // The click finds the site by the node's text: cut the name itself.
        site.Name = FitNodeText(site.Name);
        items.append(site);
    }
    return items;
}
