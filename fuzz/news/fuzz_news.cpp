// The news reply reader on arbitrary bytes, as a server (or anything posing
// as one) may send them: besides no crash, no hang and bounded memory, the
// parsed fields keep their rules, and no address passes the opening rule
// unless it is a web address.

#include "core/Text.h"
#include "news/HttpReplyReader.h"
#include "news/NewsProtocol.h"
#include "news/NewsReply.h"
#include "news/WebAddress.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

const QString Separator = QString::fromLatin1(FieldSeparator);

void Require(bool Condition) {
    if (!Condition)
        std::abort();
}

bool IsTrimmed(const QString& S) {
    return S.isEmpty() || (S.front().unicode() > ' ' && S.back().unicode() > ' ');
}

bool HasBreakOrNul(const QString& S) {
    return S.contains(QLatin1Char('\r')) || S.contains(QLatin1Char('\n')) || S.contains(QChar(0));
}

// What the news window would hand to the desktop opener.
void Open(const QString& Address) {
    if (!IsOpenableWebAddress(Address))
        return;
    const QUrl url(Address, QUrl::TolerantMode);
    const auto scheme = url.scheme().toLower();
    Require(scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    Require(!url.host().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray body(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const auto text = ReplyText(body);
    Require(text.size() == body.size()); // one character per byte

    const auto lines = ReplyLines(text);
    for (const auto& line : lines)
        Require(!HasBreakOrNul(line));

    const auto reply = ParseReply(text);
    Require(reply.has_value() == (lines.size() >= 2 && IsMarkerLine(lines[0])));
    // Both kinds of data line are tried on every line, whatever the reply.
    for (const auto& line : lines) {
        if (const auto item = ParseNewsLine(line)) {
            for (const auto& field : {item->Title, item->URL}) {
                Require(IsTrimmed(field));
                Require(!field.contains(Separator));
            }
            if (item->ID != 0)
                Require(IsInteger(line.left(line.indexOf(Separator))));
            Open(item->URL);
        }
        const auto site = ParseSiteLine(line);
        if (line.contains(Separator))
            Require(site.Anchor + Separator + site.Name == line);
        else
            Require(site.Anchor.isEmpty() && site.Name.isEmpty());
    }
    if (reply) {
        Require(reply->DataLines == lines.mid(2, MaxDataLines));
        Open(reply->PageURL);
        const auto news = ParseNewsLines(reply->DataLines);
        Require(news.size() <= std::min<qsizetype>(reply->DataLines.size(), MaxGroupItems));
        const auto sites = ParseSiteLines(reply->DataLines);
        Require(sites.size() == std::min<qsizetype>(reply->DataLines.size(), MaxGroupItems));
        for (const auto& item : news)
            Require(item.Title.size() <= MaxNodeTextChars);
        for (const auto& site : sites)
            Require(site.Name.size() <= MaxNodeTextChars);
    }

    // The same bytes as an HTTP response, split where the input says: the
    // verdict does not depend on the split, and the body keeps to its cap.
    constexpr qint64 MaxBody = 4096;
    const auto split = Size == 0 ? 0 : static_cast<qsizetype>(Data[0] % (Size + 1));
    THttpReplyReader whole(MaxBody);
    THttpReplyReader pieces(MaxBody);
    whole.Feed(body);
    pieces.Feed(QByteArrayView(body).first(split));
    pieces.Feed(QByteArrayView(body).sliced(split));
    Require(whole.State() == pieces.State());
    Require(whole.Body() == pieces.Body());
    Require(whole.Close() == pieces.Close());
    Require(whole.Body().size() <= MaxBody);
    Require(whole.State() != THttpReplyReader::TState::Reading);
    if (whole.State() != THttpReplyReader::TState::Done)
        Require(whole.Body().isEmpty());
    return 0;
}
