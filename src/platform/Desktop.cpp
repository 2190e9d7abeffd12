#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {
// The function-local static holds the replacement opener, which is empty until SetUrlOpener is
// called.
std::function<bool(const QString&)>& Opener() {
    static std::function<bool(const QString&)> opener;
    return opener;
}

const QString NetworkPathPrefix = QStringLiteral("\\\\");
} // namespace

QString DesktopUrlText(const QString& Address) {
    if (!Address.startsWith(NetworkPathPrefix))
        return Address;
    QString path = Address.mid(NetworkPathPrefix.size());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStringLiteral("smb://") + path;
}

bool OpenUrl(const QString& Address) {
    if (auto const& opener = Opener())
        return opener(Address);
    const QUrl url(DesktopUrlText(Address), QUrl::TolerantMode);
    // Scheme-less text is refused here and never reaches the desktop.
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

void SetUrlOpener(std::function<bool(const QString&)> Opener) {
    ::Opener() = std::move(Opener);
}
