/*
 * Table-driven tests of THttpReplyReader, the incremental HTTP response reader. Each row of
 * responses_data gives raw response bytes, whether the peer closes afterwards, and the expected
 * state, status and body. responses feeds each row to a fresh reader twice, once whole and once
 * byte by byte, optionally calls Close, and only then reads State, Status and Body.
 * capsHoldWhateverTheFlood keeps feeding a repeated piece until the reader leaves Reading, and
 * checks that it failed within MaxHeadBytes plus two pieces. Every reader here is built with the
 * same 64-byte body cap.
 */
#include "news/HttpReplyReader.h"

#include <QTest>

using TState = THttpReplyReader::TState;
// Registers the reader's state enum with the meta-type system so addColumn and QFETCH can carry it
// in data columns.
Q_DECLARE_METATYPE(TState)

namespace {

// The cap-boundary rows are sized against this value: 65 body bytes give Oversize, and 63 bytes
// plus a line feed, 64 in all, still give Done.
constexpr qint64 MaxBody = 64;

// Fields must end each of its lines with CRLF itself; the added CRLF is the empty line that ends
// the head. So Head("") is just the status line plus "\r\n", and whatever is appended after it is
// body.
QByteArray Head(const QByteArray& Fields) {
    return "HTTP/1.1 200 OK\r\n" + Fields + "\r\n";
}

} // namespace

// The response reader on its own: every framing a server can send, whole and
// split at every byte, since a hostile server chooses where its packets end.
class TestHttpReplyReader : public QObject {
    Q_OBJECT

private slots:
    void responses_data();
    void responses();
    void capsHoldWhateverTheFlood_data();
    void capsHoldWhateverTheFlood();
};

// The rows expect an empty body whenever the state is not Done. They expect status 0 when the
// status line itself is rejected, and the parsed status when a later header or the body fails.
void TestHttpReplyReader::responses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closed"); // the peer closed after the bytes
    QTest::addColumn<TState>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    const auto done = TState::Done;
    const auto failed = TState::Failed;
    const auto reading = TState::Reading;
    const auto oversize = TState::Oversize;

    QTest::newRow("length") << Head("Content-Length: 6\r\n") + "Twelve" << false << done << 200
                            << QByteArray("Twelve");
    QTest::newRow("bytes past the length ignored")
        << Head("Content-Length: 3\r\n") + "TwelveXYZ" << false << done << 200 << QByteArray("Twe");
    QTest::newRow("length cut short")
        << Head("Content-Length: 6\r\n") + "Tw" << true << failed << 200 << QByteArray();
    // With neither Content-Length nor chunked coding, only the close ends the body, so every row
    // in this group passes true for closed.
    QTest::newRow("until close") << Head("") + "Twelve\r\n"
                                 << true << done << 200 << QByteArray("Twelve\r\n");
    QTest::newRow("until close, lone LF at the end")
        << Head("") + "Twelve\n"
        << true << done << 200 << QByteArray("Twelve\n");
    // Nothing but the close ends such a body, and a server that dies halfway
    // closes too: only a body ending with a line break counts.
    QTest::newRow("until close, cut inside a line")
        << Head("") + "5<|>http://x/5<|>" << true << failed << 200 << QByteArray();
    // A close right after the head, with no body at all, fails for a 200; the 302 and 503 rows
    // below show that other statuses may end that way.
    QTest::newRow("until close, nothing") << Head("") << true << failed << 200 << QByteArray();
    // A redirect or an error page needs no line break, nor a body at all.
    QTest::newRow("until close, a redirect without a body")
        << QByteArray("HTTP/1.0 302 Found\r\nLocation: /news\r\n\r\n") << true << done << 302
        << QByteArray();
    QTest::newRow("until close, an error page")
        << QByteArray("HTTP/1.0 503 Busy\r\n\r\n<p>Busy</p>") << true << done << 503
        << QByteArray("<p>Busy</p>");
    // Without the close, an unframed body cannot be judged, so the reader stays Reading and shows
    // no body yet.
    QTest::newRow("until close, still open")
        << Head("") + "Twelve" << false << reading << 200 << QByteArray();
    QTest::newRow("LF line ends, HTTP/1.0, no reason")
        << QByteArray("HTTP/1.0 404\nContent-Length: 2\n\nno") << false << done << 404
        << QByteArray("no");
    // The coding name is matched regardless of case. The chunk extension after ';' and the blank
    // after a size are skipped, and the trailer line is consumed before Done.
    QTest::newRow("chunked, extension, trailer")
        << Head("Transfer-Encoding: Chunked\r\n") + "3;x=y\r\nTwe\r\n3 \r\nlve\r\n0\r\nT: 1\r\n\r\n"
        << false << done << 200 << QByteArray("Twelve");
    QTest::newRow("bad chunk after a good one")
        << Head("Transfer-Encoding: chunked\r\n") + "2\r\nTw\r\nZZ\r\nelve\r\n0\r\n\r\n"
        << true << failed << 200 << QByteArray();
    QTest::newRow("chunk longer than its size")
        << Head("Transfer-Encoding: chunked\r\n") + "2\r\nTwelve\r\n0\r\n\r\n"
        << true << failed << 200 << QByteArray();
    QTest::newRow("closed before the last chunk")
        << Head("Transfer-Encoding: chunked\r\n") + "2\r\nTw\r\n"
        << true << failed << 200 << QByteArray();
    QTest::newRow("closed before the trailer's end")
        << Head("Transfer-Encoding: chunked\r\n") + "2\r\nTw\r\n0\r\n"
        << true << failed << 200 << QByteArray();
    // The interim 100 response is skipped whole, and the status and body come from the final
    // response after it.
    QTest::newRow("100 Continue, then the response")
        << "HTTP/1.1 100 Continue\r\n\r\n" + Head("Content-Length: 2\r\n") + "ok" << false << done
        << 200 << QByteArray("ok");
    QTest::newRow("101 Switching Protocols")
        << QByteArray("HTTP/1.1 101 Switching\r\nUpgrade: x\r\n\r\n") << false << failed << 101
        << QByteArray();
    QTest::newRow("204 has no body")
        << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << done << 204 << QByteArray();
    QTest::newRow("not HTTP") << QByteArray("hello\r\n") << true << failed << 0 << QByteArray();
    QTest::newRow("HTTP/2 status line")
        << QByteArray("HTTP/2 200\r\n\r\nok") << true << failed << 0 << QByteArray();
    QTest::newRow("status 600") << QByteArray("HTTP/1.1 600 X\r\n\r\nok") << true << failed << 0
                                << QByteArray();
    QTest::newRow("nothing at all") << QByteArray() << true << failed << 0 << QByteArray();
    // A repeated Content-Length is accepted only when every copy agrees; differing values, a list,
    // a sign, or a length together with chunked coding all fail.
    QTest::newRow("same length twice") << Head("Content-Length: 2\r\nContent-Length: 2\r\n") + "ok"
                                       << false << done << 200 << QByteArray("ok");
    QTest::newRow("two lengths") << Head("Content-Length: 2\r\nContent-Length: 3\r\n") + "ok"
                                 << true << failed << 200 << QByteArray();
    QTest::newRow("length as a list")
        << Head("Content-Length: 2, 2\r\n") + "ok" << true << failed << 200 << QByteArray();
    QTest::newRow("signed length")
        << Head("Content-Length: +2\r\n") + "ok" << true << failed << 200 << QByteArray();
    QTest::newRow("length and chunked")
        << Head("Content-Length: 2\r\nTransfer-Encoding: chunked\r\n") + "2\r\nok\r\n0\r\n\r\n"
        << true << failed << 200 << QByteArray();
    QTest::newRow("transfer coding gzip")
        << Head("Transfer-Encoding: gzip\r\n") + "x" << true << failed << 200 << QByteArray();
    QTest::newRow("folded header line")
        << Head("X-A: 1\r\n  folded\r\n") << true << failed << 200 << QByteArray();
    QTest::newRow("blank before the colon")
        << Head("Content-Length : 2\r\n") + "ok" << true << failed << 200 << QByteArray();
    QTest::newRow("lone CR inside a header")
        << Head("X-A: 1\rContent-Length: 0\r\n") << true << failed << 200 << QByteArray();
    // Oversize is decided from the header alone and without a close, before any body byte has
    // arrived.
    QTest::newRow("length past the cap")
        << Head("Content-Length: 65\r\n") << false << oversize << 200 << QByteArray();
    // Chunk sizes are hexadecimal: 0x41 is 65, one past the 64-byte cap.
    QTest::newRow("chunk past the cap") << Head("Transfer-Encoding: chunked\r\n") + "41\r\n"
                                        << false << oversize << 200 << QByteArray();
    // Twenty hex digits exceed 64 bits; the row expects Oversize rather than a wrapped, small
    // size.
    QTest::newRow("chunk size of 20 digits")
        << Head("Transfer-Encoding: chunked\r\n") + "FFFFFFFFFFFFFFFFFFFF\r\n"
        << false << oversize << 200 << QByteArray();
    // The 0x40 chunk fills the cap exactly at 64 bytes, and the next 1-byte chunk takes the
    // running total to 65.
    QTest::newRow("chunks adding up past the cap")
        << Head("Transfer-Encoding: chunked\r\n") + "40\r\n" + QByteArray(64, 'a') + "\r\n1\r\n"
        << false << oversize << 200 << QByteArray();
    QTest::newRow("until close past the cap")
        << Head("") + QByteArray(65, 'a') << false << oversize << 200 << QByteArray();
    QTest::newRow("exactly the cap") << Head("") + QByteArray(63, 'a') + "\n"
                                     << true << done << 200 << QByteArray(63, 'a') + "\n";
}

// The second pass splits every field, line ending and chunk size across feeds, so any state kept
// between Feed calls is exercised.
void TestHttpReplyReader::responses() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closed);
    QFETCH(TState, state);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // Whole, then one byte at a time: the verdict must not depend on the
    // packet boundaries.
    for (const qsizetype step : {bytes.size(), qsizetype(1)}) {
        // A fresh reader per pass keeps the whole-input pass from affecting the byte-by-byte one.
        THttpReplyReader reader(MaxBody);
        // Each slice is min(step, remaining) bytes, e.g. ten 1-byte feeds for a 10-byte row.
        // std::max keeps the stride positive for the empty row, where step is 0.
        for (qsizetype i = 0; i < bytes.size(); i += std::max<qsizetype>(step, 1))
            reader.Feed(QByteArrayView(bytes).sliced(i, std::min(step, bytes.size() - i)));
        // Close comes only after all the bytes; rows with closed false check what the reader
        // concludes while the stream is still open.
        if (closed)
            reader.Close();
        QCOMPARE(reader.State(), state);
        QCOMPARE(reader.Status(), status);
        QCOMPARE(reader.Body(), body);
    }
}

// Each row floods a different part of the head: the status line, one header line, many header
// lines, repeated interim responses, a chunk extension, and trailer lines. The shared bound shows
// each is held by the head allowance.
void TestHttpReplyReader::capsHoldWhateverTheFlood_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("repeat");
    QTest::newRow("header lines") << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X: y\r\n");
    QTest::newRow("status line") << QByteArray("HTTP/1.1 200 ") << QByteArray("a");
    QTest::newRow("100 Continue") << QByteArray() << QByteArray("HTTP/1.1 100 Continue\r\n\r\n");
    QTest::newRow("one header line") << QByteArray("HTTP/1.1 200 OK\r\nX: ") << QByteArray("y");
    QTest::newRow("chunk-size line")
        << Head("Transfer-Encoding: chunked\r\n") + "1;" << QByteArray("e");
    QTest::newRow("trailer lines") << Head("Transfer-Encoding: chunked\r\n") + "0\r\n"
                                   << QByteArray("T: 1\r\n");
}

void TestHttpReplyReader::capsHoldWhateverTheFlood() {
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, repeat);
    // Fed in pieces as a socket delivers them, the flood is refused once the
    // head allowance is spent, long before it could fill memory.
    THttpReplyReader reader(MaxBody);
    reader.Feed(start);
    // Repeats the unit to just over 1 KiB, e.g. the 6-byte "X: y\r\n" 171 times, giving 1026
    // bytes.
    const auto piece = repeat.repeated(1024 / repeat.size() + 1);
    qsizetype fed = start.size();
    // The 1 MiB ceiling ends the loop for a reader that never refuses, so the comparison below
    // fails instead of the test running on.
    while (reader.State() == TState::Reading && fed < 1024 * 1024) {
        reader.Feed(piece);
        fed += piece.size();
    }
    QCOMPARE(reader.State(), TState::Failed);
    // Two pieces of slack cover the start bytes and the piece during which the allowance runs out.
    QVERIFY2(fed <= THttpReplyReader::MaxHeadBytes + 2 * piece.size(),
             qPrintable(QString::number(fed)));
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestHttpReplyReader)
#include "test_HttpReplyReader.moc"
