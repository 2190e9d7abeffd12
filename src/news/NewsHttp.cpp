#include "news/NewsHttp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int MaxRedirects = 5;
// Below this the error is the connection's (refused, closed, timed out, proxy);
// from it on the server answered with an HTTP error status and a body.
constexpr int FirstHttpLevelError = QNetworkReply::ContentAccessDenied;

bool IsConnectionError(QNetworkReply::NetworkError Error) {
    return Error != QNetworkReply::NoError && Error < FirstHttpLevelError;
}

// The desktop's proxy settings (http_proxy and the like), except for this
// machine: a news server on loopback is never reached through a proxy.
class TNewsProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& Query) override {
        const auto host = Query.peerHostName();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(Query);
    }
};

QString UserAgent() {
    const auto version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("Moonleaf") : QStringLiteral("Moonleaf/") + version;
}

} // namespace

THttpResult HttpGet(const QString& Address, QObject* Owner, int TimeoutMs, qint64 MaxBytes) {
    QPointer<QNetworkAccessManager> client = new QNetworkAccessManager(Owner);
    client->setProxyFactory(new TNewsProxyFactory); // the client owns it

    QNetworkRequest request{QUrl(Address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent());

    QPointer<QNetworkReply> reply = client->get(request);
    THttpResult result;
    bool timedOut = false;
    bool oversize = false;

    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    // Every handler below runs inside wait.exec() and quits it at most.
    const auto stop = [&] {
        if (reply)
            reply->abort();
    };
    QObject::connect(&deadline, &QTimer::timeout, &wait, [&] {
        timedOut = true;
        stop();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &wait, [&] {
        const auto announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > MaxBytes) {
            oversize = true;
            stop();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &wait, [&] {
        result.Body += reply->read(MaxBytes + 1 - result.Body.size());
        if (result.Body.size() > MaxBytes) {
            oversize = true;
            stop();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // The owner going away (the window destroyed during the wait) ends the wait.
    QObject::connect(client, &QObject::destroyed, &wait, &QEventLoop::quit);

    deadline.start(TimeoutMs);
    if (reply && !reply->isFinished())
        wait.exec();
    deadline.stop();

    if (!client || !reply)
        return {};
    if (!oversize && !timedOut && reply->isFinished())
        result.Body += reply->read(MaxBytes + 1 - result.Body.size());
    if (oversize || result.Body.size() > MaxBytes) {
        result.Outcome = THttpOutcome::Oversize;
        result.Body.clear();
    } else if (!timedOut && reply->isFinished() && !IsConnectionError(reply->error()) &&
               reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        result.Outcome = THttpOutcome::Reply;
    } else {
        result.Body.clear();
    }
    // Disconnect: the reply is the client's child and goes with it and its
    // connections.
    delete client;
    return result;
}
