#pragma once

#include <QByteArray>
#include <QTcpServer>

// A SOCKS5 proxy in the test process on a free port of 127.0.0.1 that plays
// the server itself: it takes the handshake without authentication and a
// CONNECT to any host, remembers the target, and answers the HTTP request
// that follows with a fixed response.
class TTestSocks5Server : public QObject {
    Q_OBJECT

public:
    explicit TTestSocks5Server(const QByteArray& Response, QObject* Parent = nullptr);

    bool Listen() { return FServer.listen(QHostAddress::LocalHost, 0); }
    quint16 Port() const { return FServer.serverPort(); }
    // "host:port" of the last CONNECT, the host as the client sent it.
    QByteArray LastTarget() const { return FLastTarget; }

private:
    void OnNewConnection();

    QTcpServer FServer;
    QByteArray FResponse;
    QByteArray FLastTarget;
};
