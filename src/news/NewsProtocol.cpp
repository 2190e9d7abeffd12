#include "news/NewsProtocol.h"

#include <QUrl>

namespace {

// A host name that resolves nowhere by design (RFC 2606) unless the build
// names the publisher's real server with -DMOONLEAF_NEWS_HOST=...
constexpr char BuiltInNewsHost[] = MOONLEAF_NEWS_HOST;

// Only host[:port]: a scheme, user, path or query in the variable would turn
// the request into something else than the service's two addresses.
bool IsHostAndPort(const QString& Value) {
    if (Value.isEmpty() || Value.contains(QLatin1Char('/')) || Value.contains(QLatin1Char('@')) ||
        Value.contains(QLatin1Char('?')) || Value.contains(QLatin1Char('#')))
        return false;
    const QUrl url(QStringLiteral("http://") + Value, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.path().isEmpty();
}

} // namespace

QString NewsServerURL() {
    const auto configured = qEnvironmentVariable(NewsServerVariable).trimmed();
    const auto host = IsHostAndPort(configured) ? configured : QString::fromLatin1(BuiltInNewsHost);
    return QStringLiteral("http://") + host;
}

QString NewsAddress() {
    return NewsServerURL() + QLatin1String(NewsRequestPath);
}

QString SitesAddress() {
    return NewsServerURL() + QLatin1String(SitesRequestPath);
}
