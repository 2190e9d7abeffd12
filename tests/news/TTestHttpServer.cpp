/*
 * A loopback HTTP test server whose requests reach its sockets through newConnection and
 * readyRead. Each connection's bytes pile up in a socket property until the head is complete, and
 * the first complete head is then recorded. The answer is taken from the response map by the path
 * without its query and is written after the set delay, or never for a silent path or behaviour.
 * The server's socket parentage and each socket's deleteLater on disconnect decide how long a
 * connection lives.
 */
#include "TTestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace {
// Port 0 makes the system choose a free port, read back afterwards through Port().
const QHostAddress Loopback(QHostAddress::LocalHost);
constexpr char HeaderEnd[] = "\r\n\r\n";
} // namespace

TTestHttpServer::TTestHttpServer(QObject* Parent) : QObject(Parent) {
    connect(&FServer, &QTcpServer::newConnection, this, &TTestHttpServer::OnNewConnection);
}

bool TTestHttpServer::Listen() {
    return FServer.listen(Loopback, 0);
}

QString TTestHttpServer::HostAndPort() const {
    return QStringLiteral("127.0.0.1:%1").arg(Port());
}

void TTestHttpServer::SetResponse(const QByteArray& Path, const QByteArray& Response) {
    FResponses[Path] = Response;
}

// HTTP/1.0 with Connection: close; with WithLength false there is no Content-Length, so the client
// must read the body until the close.
QByteArray TTestHttpServer::Response(int Status, const QByteArray& Body,
                                     const QByteArray& ContentType, bool WithLength) {
    QByteArray response = "HTTP/1.0 " + QByteArray::number(Status) + " Test\r\n";
    response += "Content-Type: " + ContentType + "\r\n";
    if (WithLength)
        response += "Content-Length: " + QByteArray::number(Body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    return response + Body;
}

// The system picks a free port and the probe releases it when destroyed on return.
quint16 TTestHttpServer::ClosedPort() {
    QTcpServer probe;
    probe.listen(Loopback, 0);
    return probe.serverPort(); // closed when probe goes
}

void TTestHttpServer::OnNewConnection() {
    // Every pending connection is taken in one call; parenting to this deletes the sockets with
    // the server.
    while (auto* socket = FServer.nextPendingConnection()) {
        ++FConnections;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TTestHttpServer::OnReadyRead(QTcpSocket* Socket) {
    // The head may come in several pieces, so the bytes read so far are kept on the socket between
    // readyRead calls.
    auto request = Socket->property("request").toByteArray() + Socket->readAll();
    Socket->setProperty("request", request);
    // The answered flag means one answer per connection, whatever arrives after the head.
    if (!request.contains(HeaderEnd) || Socket->property("answered").toBool())
        return;
    Socket->setProperty("answered", true);
    // The target is the second word of the request line: "GET /a?N=3 HTTP/1.1" gives "/a?N=3", and
    // the path below is "/a".
    const auto target = request.left(request.indexOf("\r\n")).split(' ').value(1);
    FRequests.append(target);
    // Plus 4 keeps the blank line that ends the head.
    FLastHead = request.left(request.indexOf(HeaderEnd) + 4);
    const auto path = target.split('?').value(0);
    if (FBehaviour == TBehaviour::Silent || FSilentPaths.contains(path))
        return;
    // Falls back to the response set for the empty path, and to empty bytes when neither is set.
    const auto response = FResponses.value(path, FResponses.value(QByteArray()));
    // Socket is the timer's context, so a socket deleted during the delay gets no callback.
    QTimer::singleShot(FDelayMs, Socket, [Socket, response] {
        Socket->write(response);
        Socket->disconnectFromHost();
    });
}
