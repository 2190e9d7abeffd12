/*
 * Accepts only valid http or https URLs that have a host, comparing the scheme case-insensitively.
 */
#include "news/WebAddress.h"

#include <QUrl>

bool IsOpenableWebAddress(const QString& Address) {
    const QUrl url(Address, QUrl::TolerantMode);
    const auto scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}
