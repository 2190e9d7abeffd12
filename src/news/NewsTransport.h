#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// GETs Address (http:// only) as HTTP/1.0 on a socket of the calling thread
// and waits for the whole reply at most TimeoutMs (connection, redirects and
// body together), whatever the server sends. The wait runs a local event
// loop, so windows keep painting and timers keep firing; callers must expect
// their own handlers to run meanwhile. When it returns, the connection is
// closed and nothing reads on its behalf any more.
THttpResult HttpGet(const QString& Address, QObject* Owner, int TimeoutMs, qint64 MaxBytes);

// Reads one HTTP/1.x response from the bytes of a connection as they arrive.
// Strict where a lenient reading would turn a broken or hostile response into
// a complete one: a response that did not end the way its framing says is no
// response. Memory stays bounded whatever arrives: the head is capped, the
// body stops at MaxBody.
class THttpReplyReader {
public:
    enum class TState {
        Reading,  // more bytes wanted
        Done,     // a complete response: Status, Body, Location
        Failed,   // not HTTP, malformed, or cut short
        Oversize, // the body is longer than MaxBody
    };

    // Status line and header lines of all responses (interim ones included),
    // and the trailer lines of a chunked body, together.
    static constexpr qsizetype MaxHeadBytes = 16 * 1024;
    // A chunk-size line with its extensions.
    static constexpr qsizetype MaxChunkLineBytes = 256;

    explicit THttpReplyReader(qint64 MaxBody);

    TState Feed(QByteArrayView Bytes);
    // The peer closed the connection: ends a body read until close, fails
    // every other unfinished response.
    TState Close();

    TState State() const { return FState; }
    int Status() const { return FStatus; }
    // The body of a complete response; nothing of one that is not (yet).
    QByteArray Body() const { return FState == TState::Done ? FBody : QByteArray(); }
    const QByteArray& Location() const { return FLocation; }
    // The body carries a content coding other than identity, although the
    // request asked for none: its bytes are not the text.
    bool Encoded() const { return FEncoded; }

private:
    enum class TPart { Head, Length, UntilClose, ChunkSize, ChunkData, ChunkEnd, Trailer };

    void Step();
    // The next line without its break (LF or CR LF) and the bytes it took;
    // -1 when no whole line is there yet or it broke the rules.
    qsizetype TakeLine(qsizetype Cap, QByteArray& Line);
    void HeadLine(const QByteArray& Line);
    void HeaderField(const QByteArray& Line);
    void EndOfHead();
    void ChunkSizeLine(const QByteArray& Line);
    void Append(QByteArrayView Bytes);
    void Fail() { Stop(TState::Failed); }
    void Stop(TState Verdict);

    qint64 FMaxBody;
    TState FState = TState::Reading;
    TPart FPart = TPart::Head;
    QByteArray FPending; // received; consumed up to FPos
    qsizetype FPos = 0;
    qsizetype FHeadBytes = 0;
    int FStatus = 0; // 0 until a status line was read
    qint64 FContentLength = -1;
    bool FChunked = false;
    bool FEncoded = false;
    qint64 FRemaining = 0; // of the body by length, or of the current chunk
    QByteArray FLocation;
    QByteArray FBody;
};
