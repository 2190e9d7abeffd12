#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server in the test process on a free port of 127.0.0.1 that
// answers each path with bytes the test chose, or misbehaves on purpose. It
// runs on the test's event loop, as the client does. Its connections close
// when it is destroyed.
class TTestHttpServer : public QObject {
    Q_OBJECT

public:
    enum class TBehaviour {
        Answer, // writes the response of the request's path, then closes
        Silent, // accepts and reads, never writes a byte
    };

    explicit TTestHttpServer(QObject* Parent = nullptr);

    bool Listen();
    quint16 Port() const { return FServer.serverPort(); }
    QString HostAndPort() const;

    void SetBehaviour(TBehaviour Value) { FBehaviour = Value; }
    // Answers only this long after the request has come in.
    void SetDelay(int Ms) { FDelayMs = Ms; }
    // The raw response for requests whose path (without query) is Path; an
    // empty Path answers every other request.
    void SetResponse(const QByteArray& Path, const QByteArray& Response);
    // Requests for Path get no answer, whatever the behaviour.
    void SetSilent(const QByteArray& Path) { FSilentPaths.insert(Path); }

    // Requests seen so far, as their request targets ("/cgi-bin/x.cgi?N=3").
    const QList<QByteArray>& Requests() const { return FRequests; }
    // The whole head of the last request.
    QByteArray LastHead() const { return FLastHead; }
    int Connections() const { return FConnections; }

    static QByteArray Response(int Status, const QByteArray& Body,
                               const QByteArray& ContentType = "text/plain",
                               bool WithLength = true);

    // A port on 127.0.0.1 on which nothing listens: connections are refused.
    static quint16 ClosedPort();

private:
    void OnNewConnection();
    void OnReadyRead(QTcpSocket* Socket);

    QTcpServer FServer;
    TBehaviour FBehaviour = TBehaviour::Answer;
    int FDelayMs = 0;
    QMap<QByteArray, QByteArray> FResponses;
    QSet<QByteArray> FSilentPaths;
    QList<QByteArray> FRequests;
    QByteArray FLastHead;
    int FConnections = 0;
};
