#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

// One GET of the news service.
enum class THttpOutcome {
    NoReply,  // refused, unresolved, timed out, cut off, or no HTTP at all
    Reply,    // a complete HTTP reply, whatever its status; Body holds it
    Oversize, // a reply whose body passed MaxBytes; the transfer was stopped
    Refused,  // not sent: the proxy set-up cannot be used; Problem says why
};

struct THttpResult {
    THttpOutcome Outcome = THttpOutcome::NoReply;
    QByteArray Body;
    QString Problem; // for the user, with Refused
    // NoReply because the deadline passed on a connection that the server
    // had accepted: it is there but does not answer.
    bool Unanswered = false;
};

using THttpDone = std::function<void(const THttpResult&)>;

// Starts a GET of Address (http:// only) as HTTP/1.0 and returns at once;
// nothing of it blocks or waits on the calling thread, which must run an
// event loop. Done runs once, from that event loop (never inside this call),
// at the latest TimeoutMs after the call: the one deadline starts first and
// covers the proxy look-up, the name look-up, the connection, the redirects
// and the body, whatever the proxy set-up, the resolver or the server do.
// Redirects are followed to the same server only (scheme, host and port),
// at most five times: a remote server must never make the program send
// requests to this machine or its network. Destroying Owner ends the
// request without Done.
void HttpGet(const QString& Address, QObject* Owner, int TimeoutMs, qint64 MaxBytes,
             THttpDone Done);
