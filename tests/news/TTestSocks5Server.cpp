/*
 * A SOCKS5 proxy for tests that makes no onward connection. It offers no authentication, accepts
 * only a connect by domain name, and records that name and port. To any HTTP head sent through it,
 * it answers with the one response given at construction, then closes. Each connection keeps its
 * own stage and unread bytes in shared state captured by its readyRead handler.
 */
#include "TTestSocks5Server.h"

#include <QTcpSocket>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace {

constexpr char Version = 5;
constexpr char NoAuthentication = 0;
constexpr char Connect = 1;
constexpr char DomainName = 3;
constexpr char IPv4 = 1;

// Built from a size and not from a C string, so the zero bytes in the replies are kept.
QByteArray Bytes(std::initializer_list<char> Values) {
    return QByteArray(std::data(Values), static_cast<qsizetype>(Values.size()));
}

// What a connection has said so far, and how far the handshake is.
enum class TStage { Greeting, Request, Http, Answered };

} // namespace

TTestSocks5Server::TTestSocks5Server(const QByteArray& Response, QObject* Parent)
    : QObject(Parent), FResponse(Response) {
    connect(&FServer, &QTcpServer::newConnection, this, &TTestSocks5Server::OnNewConnection);
}

void TTestSocks5Server::OnNewConnection() {
    while (auto* socket = FServer.nextPendingConnection()) {
        socket->setParent(this);
        // Shared so the stage and leftover bytes of this connection live as long as its handler.
        auto stage = std::make_shared<TStage>(TStage::Greeting);
        auto pending = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, stage, pending] {
            pending->append(socket->readAll());
            // The greeting is version, method count, then that many methods; it waits for all of
            // them and answers no authentication whatever was offered.
            if (*stage == TStage::Greeting && pending->size() >= 2 &&
                pending->size() >= 2 + static_cast<unsigned char>(pending->at(1))) {
                pending->remove(0, 2 + static_cast<unsigned char>(pending->at(1)));
                socket->write(Bytes({Version, NoAuthentication}));
                *stage = TStage::Request;
            }
            // VER CMD RSV ATYP=domain LEN name PORT
            if (*stage == TStage::Request && pending->size() >= 5) {
                const auto length = static_cast<unsigned char>(pending->at(4));
                // Anything but a connect by domain name ends the connection at once.
                if (pending->at(1) != Connect || pending->at(3) != DomainName) {
                    socket->abort();
                    return;
                }
                // Five head bytes, the name and two port bytes: a name of 11 letters needs 18
                // bytes.
                if (pending->size() < 5 + length + 2)
                    return;
                // The port comes high byte first: 0x1F, 0x90 gives 8080.
                const auto port = (static_cast<unsigned char>(pending->at(5 + length)) << 8) |
                                  static_cast<unsigned char>(pending->at(6 + length));
                FLastTarget = pending->mid(5, length) + ':' + QByteArray::number(port);
                pending->remove(0, 5 + length + 2);
                socket->write(Bytes({Version, 0, 0, IPv4, 0, 0, 0, 0, 0, 0}));
                *stage = TStage::Http;
            }
            // The three checks run in turn in one call, so a greeting, request and head that come
            // together are all handled at once; the head's content is never read.
            if (*stage == TStage::Http && pending->contains("\r\n\r\n")) {
                socket->write(FResponse);
                socket->disconnectFromHost();
                *stage = TStage::Answered;
            }
        });
    }
}
