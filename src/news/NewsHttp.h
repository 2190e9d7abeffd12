#pragma once

#include <QByteArray>
#include <QString>

class QObject;

// One GET of the news service.
enum class THttpOutcome {
    NoReply,  // refused, unresolved, timed out, cut off, or no HTTP at all
    Reply,    // a complete HTTP reply, whatever its status; Body holds it
    Oversize, // a reply whose body passed MaxBytes; the transfer was stopped
};

struct THttpResult {
    THttpOutcome Outcome = THttpOutcome::NoReply;
    QByteArray Body;
};

// GETs Address with a fresh network client owned by Owner and waits for the
// whole reply at most TimeoutMs (connection, redirects and body together).
// The wait runs a local event loop, so windows keep painting and timers keep
// firing; callers must expect their own handlers to run meanwhile.
THttpResult HttpGet(const QString& Address, QObject* Owner, int TimeoutMs, qint64 MaxBytes);
