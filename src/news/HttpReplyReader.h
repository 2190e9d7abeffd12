#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Reads one HTTP/1.x response from the bytes of a connection as they arrive:
// bytes in, a response or a refusal out, no sockets. Strict where a lenient
// reading would turn a broken or hostile response into a complete one: a
// response that did not end the way its framing says is no response. Memory
// stays bounded whatever arrives: the head is capped, the body stops at
// MaxBody.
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
    // The peer closed the connection. A success's body without a length or
    // chunks is complete only when it ends with a line break: a close is all
    // that ends it, and a server that dies halfway closes too, but every line
    // of the news service's replies ends with a break. Another status's body
    // (a redirect's, an error page) ends at the close. Every other
    // unfinished response fails.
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
