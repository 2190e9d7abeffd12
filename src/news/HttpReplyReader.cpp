/*
 * Parses an HTTP/1.x response one piece at a time as its bytes arrive, and keeps its body. It
 * refuses framing that is ambiguous or oversized. Feed appends bytes to FPending, and Step runs a
 * state machine over FPart (head, fixed length, chunks, chunk ends, trailer, until close), reading
 * from FPos. Feed then drops the prefix that was consumed. HeadLine checks the status line,
 * HeaderField records the framing headers, and EndOfHead picks how the body is framed. Once FState
 * leaves Reading, Feed and Close only return it, and Close judges a body that runs until the
 * connection closes.
 */
#include "news/HttpReplyReader.h"

#include <algorithm>

namespace {

bool IsTokenChar(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(C);
}

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

// Returns a copy without leading and trailing spaces and tabs; an all-blank view gives an empty
// array.
QByteArray TrimBlanks(QByteArrayView Text) {
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && IsBlank(Text[first]))
        ++first;
    while (last > first && IsBlank(Text[last - 1]))
        --last;
    return Text.sliced(first, last - first).toByteArray();
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Gives 0..15 for a hex digit and -1 for anything else, and -1 ends the digit loop of
// ChunkSizeLine.
int HexDigit(char C) {
    if (IsDigit(C))
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

} // namespace

THttpReplyReader::THttpReplyReader(qint64 MaxBody) : FMaxBody(MaxBody) {}

THttpReplyReader::TState THttpReplyReader::Feed(QByteArrayView Bytes) {
    if (FState != TState::Reading)
        return FState;
    // Only the bytes Step has not consumed stay buffered: at most a partial line or the start of a
    // CR LF. A verdict frees the whole buffer.
    FPending.append(Bytes);
    Step();
    if (FState == TState::Reading)
        FPending.remove(0, FPos);
    else
        FPending.clear();
    FPos = 0;
    return FState;
}

THttpReplyReader::TState THttpReplyReader::Close() {
    if (FState == TState::Reading) {
        // Without a length or chunks, the body runs until the close. A 200 body "a\nb" ends
        // mid-line and fails, while a 302 with no body is Done.
        const bool endsWithBreak =
            !FBody.isEmpty() && (FBody.back() == '\n' || FBody.back() == '\r');
        // Only a success carries the news; a redirect or an error page
        // (often no body at all) is whole at the close.
        const bool success = FStatus >= 200 && FStatus <= 299;
        if (FPart == TPart::UntilClose && (endsWithBreak || !success))
            FState = TState::Done;
        else
            Fail(); // the framing promised more, or the news stops mid-line
    }
    FPending.clear();
    return FState;
}

// Returns the bytes consumed, line break included, or -1 while no whole line has arrived. Cap also
// bounds the bytes held while waiting for a newline. One CR before the LF is dropped: pending
// "abc\r\n" gives Line "abc" and returns 5.
qsizetype THttpReplyReader::TakeLine(qsizetype Cap, QByteArray& Line) {
    const auto available = FPending.size() - FPos;
    const auto newline = FPending.indexOf('\n', FPos);
    if (newline < 0) {
        if (available > Cap)
            Fail();
        return -1;
    }
    const auto consumed = newline + 1 - FPos;
    if (consumed > Cap) {
        Fail();
        return -1;
    }
    auto end = newline;
    if (end > FPos && FPending[end - 1] == '\r')
        --end;
    Line = FPending.sliced(FPos, end - FPos);
    FPos = newline + 1;
    // A lone CR or a NUL inside a line is how responses are smuggled.
    if (Line.contains('\r') || Line.contains('\0')) {
        Fail();
        return -1;
    }
    return consumed;
}

void THttpReplyReader::Step() {
    QByteArray line;
    while (FState == TState::Reading) {
        const auto available = FPending.size() - FPos;
        switch (FPart) {
        case TPart::Head:
        case TPart::Trailer: {
            // The head and the trailer draw on one MaxHeadBytes allowance. FHeadBytes is never
            // reset, so interim heads count against it too.
            const auto consumed = TakeLine(MaxHeadBytes - FHeadBytes, line);
            if (consumed < 0)
                return;
            FHeadBytes += consumed;
            if (FPart == TPart::Head)
                HeadLine(line);
            else if (line.isEmpty())
                FState = TState::Done;
            else if (line.indexOf(':') <= 0 || IsBlank(line[0]))
                Fail();
            break;
        }
        case TPart::Length:
        case TPart::ChunkData: {
            if (available == 0)
                return;
            // Append may stop the read as Oversize. The check below keeps that verdict instead of
            // overwriting it with Done.
            const auto take = std::min<qint64>(FRemaining, available);
            Append(QByteArrayView(FPending).sliced(FPos, take));
            FPos += take;
            FRemaining -= take;
            if (FRemaining == 0) {
                if (FPart == TPart::Length)
                    FState = FState == TState::Reading ? TState::Done : FState;
                else
                    FPart = TPart::ChunkEnd;
            }
            break;
        }
        case TPart::UntilClose:
            if (available == 0)
                return;
            // Takes everything that has arrived. Whether the body is whole is decided only by
            // Close.
            Append(QByteArrayView(FPending).sliced(FPos));
            FPos = FPending.size();
            break;
        case TPart::ChunkSize: {
            if (TakeLine(MaxChunkLineBytes, line) < 0)
                return;
            ChunkSizeLine(line);
            break;
        }
        case TPart::ChunkEnd:
            // The data of a chunk ends with a line break, nothing else.
            if (available == 0)
                return;
            // The end of a chunk's data accepts LF or CR LF. A CR as the last byte waits for the
            // next Feed.
            if (FPending[FPos] == '\n') {
                FPos += 1;
                FPart = TPart::ChunkSize;
            } else if (FPending[FPos] != '\r') {
                Fail();
            } else if (available < 2) {
                return;
            } else if (FPending[FPos + 1] == '\n') {
                FPos += 2;
                FPart = TPart::ChunkSize;
            } else {
                Fail();
            }
            break;
        }
    }
}

void THttpReplyReader::HeadLine(const QByteArray& Line) {
    // FStatus 0 means the status line is still to come. For example, "HTTP/1.1 200 OK" passes,
    // since Line[12] is a blank, and sets FStatus to 200.
    if (FStatus == 0) {
        // "HTTP/1.x NNN" and an optional reason: anything else is no HTTP.
        const bool valid = Line.size() >= 12 && Line.startsWith("HTTP/1.") && IsDigit(Line[7]) &&
                           Line[8] == ' ' && Line[9] >= '1' && Line[9] <= '5' &&
                           IsDigit(Line[10]) && IsDigit(Line[11]) &&
                           (Line.size() == 12 || Line[12] == ' ');
        if (!valid) {
            Fail();
            return;
        }
        FStatus = Line.mid(9, 3).toInt();
    } else if (Line.isEmpty()) {
        EndOfHead();
    } else {
        HeaderField(Line);
    }
}

void THttpReplyReader::HeaderField(const QByteArray& Line) {
    const auto colon = Line.indexOf(':');
    if (colon <= 0) {
        Fail();
        return;
    }
    // Field names are matched in lower case, so "Content-Length" and "content-length" are the same
    // field.
    const auto name = Line.left(colon).toLower();
    for (const char c : name) {
        if (!IsTokenChar(c)) { // folded lines and blanks before the colon too
            Fail();
            return;
        }
    }
    const auto value = TrimBlanks(QByteArrayView(Line).sliced(colon + 1));
    if (name == "content-length") {
        // Digits only: "1, 2", signs and blanks inside are refused, and two
        // different lengths make the framing ambiguous.
        constexpr qsizetype MaxLengthDigits = 18; // fits qint64
        if (value.isEmpty() || value.size() > MaxLengthDigits ||
            !std::all_of(value.begin(), value.end(), IsDigit)) {
            Fail();
            return;
        }
        const auto length = value.toLongLong();
        // A repeated Content-Length with the same value is accepted.
        if (FContentLength >= 0 && FContentLength != length) {
            Fail();
            return;
        }
        FContentLength = length;
    } else if (name == "transfer-encoding") {
        // Only a single "chunked" can be framed; any other coding cannot.
        if (value.toLower() != "chunked" || FChunked) {
            Fail();
            return;
        }
        FChunked = true;
    } else if (name == "content-encoding") {
        const auto coding = value.toLower();
        if (!coding.isEmpty() && coding != "identity")
            FEncoded = true;
    } else if (name == "location") {
        FLocation = value;
    }
}

void THttpReplyReader::EndOfHead() {
    if (FStatus < 200) {
        // An interim response ("100 Continue"): the real one follows, within
        // the same head allowance. 101 would switch protocols nobody asked for.
        if (FStatus == 101) {
            Fail();
            return;
        }
        // Every per-response field is cleared for the final response, but FHeadBytes is kept.
        FStatus = 0;
        FContentLength = -1;
        FChunked = false;
        FEncoded = false;
        FLocation.clear();
        return;
    }
    // These statuses end at the head whatever length the headers state.
    if (FStatus == 204 || FStatus == 304) {
        FState = TState::Done;
        return;
    }
    if (FChunked && FContentLength >= 0) {
        Fail(); // two framings: which one a proxy believed is anybody's guess
        return;
    }
    if (FChunked) {
        FPart = TPart::ChunkSize;
    } else if (FContentLength > FMaxBody) {
        Stop(TState::Oversize);
    } else if (FContentLength == 0) {
        FState = TState::Done;
    } else if (FContentLength > 0) {
        FRemaining = FContentLength;
        FPart = TPart::Length;
    } else {
        FPart = TPart::UntilClose;
    }
}

void THttpReplyReader::ChunkSizeLine(const QByteArray& Line) {
    qint64 size = 0;
    qsizetype i = 0;
    // Example: "1a;ext" gives size 26, and the loop stops at ';'.
    for (; i < Line.size() && HexDigit(Line[i]) >= 0; ++i) {
        size = size * 16 + HexDigit(Line[i]);
        if (size > FMaxBody) { // also keeps the sum from overflowing
            Stop(TState::Oversize);
            return;
        }
    }
    if (i == 0) {
        Fail();
        return;
    }
    while (i < Line.size() && IsBlank(Line[i]))
        ++i;
    if (i < Line.size() && Line[i] != ';') {
        Fail(); // only extensions may follow the size
        return;
    }
    // A zero size begins the trailer. Each size is checked against the body so far, so all the
    // chunks together stay within FMaxBody.
    if (size == 0) {
        FPart = TPart::Trailer;
    } else if (FBody.size() + size > FMaxBody) {
        Stop(TState::Oversize);
    } else {
        FRemaining = size;
        FPart = TPart::ChunkData;
    }
}

// Done keeps the body; any other verdict drops it.
void THttpReplyReader::Stop(TState Verdict) {
    FState = Verdict;
    if (Verdict != TState::Done)
        FBody = QByteArray(); // a response that is none holds no memory either
}

void THttpReplyReader::Append(QByteArrayView Bytes) {
    // A slice that would carry the body past FMaxBody is not appended in part: it ends the whole
    // read.
    if (FBody.size() + Bytes.size() > FMaxBody) {
        Stop(TState::Oversize);
        return;
    }
    FBody.append(Bytes);
}
