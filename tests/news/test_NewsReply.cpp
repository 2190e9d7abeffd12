/*
 * Table-driven tests of the reply parsing functions, taken in the order a body passes through
 * them. ReplyText turns body bytes into text, and ReplyLines splits it into lines. ParseReply
 * checks the service marker and takes the address line and the data lines. ParseNewsLine and
 * ParseSiteLine split one data line into fields, and ParseNewsLines and ParseSiteLines collect
 * items up to MaxGroupItems. FitNodeText shortens node text to MaxNodeTextChars.
 */
#include "news/NewsProtocol.h"
#include "news/NewsReply.h"

#include <QTest>

// The reply parser on its own: everything a server (or anything posing as
// one) can put into a body.
class TestNewsReply : public QObject {
    Q_OBJECT

private slots:
    void replyLinesBreaks_data();
    void replyLinesBreaks();
    void parseReplyMarkerAndAddress_data();
    void parseReplyMarkerAndAddress();
    void parseNewsLineFields_data();
    void parseNewsLineFields();
    void parseSiteLineFields_data();
    void parseSiteLineFields();
    void newsLinesSkipShortLinesAndKeepDuplicates();
    void bodyIsEightBitText();
    void listsKeepToWhatAWindowShows();
};

// The rows pin the line rules: CR, LF and CRLF each make one break, while LF then CR makes two
// breaks with an empty line between. A final break adds no line, and a NUL ends the text with
// everything after it dropped.
void TestNewsReply::replyLinesBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << "a\r\nb\r\nc" << QStringList{"a", "b", "c"};
    QTest::newRow("lone LF") << "a\nb\nc" << QStringList{"a", "b", "c"};
    QTest::newRow("lone CR") << "a\rb\rc" << QStringList{"a", "b", "c"};
    QTest::newRow("mixed") << "a\rb\nc\r\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty line kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("break at the end adds no line") << "a\r\nb\r\n" << QStringList{"a", "b"};
    // The explicit length of 10 is needed because fromLatin1 without a size would stop at the
    // first NUL, and the text would never contain it.
    QTest::newRow("NUL ends the text")
        << QString::fromLatin1("a\r\nb\0c\r\nd", 10) << QStringList{"a", "b"};
    QTest::newRow("NUL first") << QString::fromLatin1("\0a", 2) << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestNewsReply::replyLinesBreaks() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(ReplyLines(text), lines);
}

// The rows expect the marker to be matched regardless of case and of surrounding blanks and tabs.
// The next line is taken as the address, and every later line, empty ones included, becomes a data
// line.
void TestNewsReply::parseReplyMarkerAndAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("data");
    const QString marker = QString::fromLatin1(NewsServiceMarker);
    QTest::newRow("marker, address, data") << marker + "\r\nhttp://x/news\r\n1<|>u<|>t\r\n"
                                           << true << "http://x/news" << QStringList{"1<|>u<|>t"};
    QTest::newRow("marker in lower case") << marker.toLower() + "\r\nhttp://x/\r\n"
                                          << true << "http://x/" << QStringList{};
    QTest::newRow("marker between blanks and tabs")
        << " \t " + marker + "  \t\r\nhttp://x/" << true << "http://x/" << QStringList{};
    // Unlike the marker line, the address keeps its surrounding blanks.
    QTest::newRow("address taken untrimmed") << marker + "\n  http://x/ \n"
                                             << true << "  http://x/ " << QStringList{};
    QTest::newRow("empty data line kept for the caller")
        << marker + "\nhttp://x/\n\nz" << true << "http://x/" << QStringList{"", "z"};
    QTest::newRow("marker with a blank inside")
        << "<[Orvanta Direct -  Data Service]>\r\nhttp://x/" << false << "" << QStringList{};
    QTest::newRow("HTML error page")
        << "<html><head><title>503 Service Unavailable</title></head></html>\r\n"
        << false << "" << QStringList{};
    // A marker with no following line is rejected, since the address line is required.
    QTest::newRow("marker alone, no address line") << marker + "\r\n"
                                                   << false << "" << QStringList{};
    // Because a NUL ends the text, a NUL before the marker leaves nothing to match, and one after
    // it removes the address line.
    QTest::newRow("marker after a NUL")
        << QString(QChar(0)) + marker + "\r\nhttp://x/" << false << "" << QStringList{};
    QTest::newRow("NUL cuts off the address line")
        << marker + "\r\n" + QChar(0) + "http://x/" << false << "" << QStringList{};
    QTest::newRow("empty body") << "" << false << "" << QStringList{};
}

// The address and data lines are compared only for a valid reply; an invalid one carries neither.
void TestNewsReply::parseReplyMarkerAndAddress() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, address);
    QFETCH(QStringList, data);
    const auto reply = ParseReply(text);
    QCOMPARE(reply.has_value(), valid);
    if (reply) {
        QCOMPARE(reply->PageURL, address);
        QCOMPARE(reply->DataLines, data);
    }
}

// The rows expect fields trimmed of blanks, three fields at least with any beyond the third
// ignored, and a kept item even when its ID does not parse. IDs take decimal with a sign, or hex
// with $ or 0x; out-of-range or non-numeric IDs give 0.
void TestNewsReply::parseNewsLineFields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "12<|>http://x/12<|>Twelve" << true << 12 << "http://x/12"
                           << "Twelve";
    QTest::newRow("blanks around separators")
        << "  7 <|> http://x/7 \t<|>  Seven days  " << true << 7 << "http://x/7"
        << "Seven days";
    QTest::newRow("negative") << "-5<|>u<|>t" << true << -5 << "u"
                              << "t";
    QTest::newRow("$ hexadecimal") << "$1F<|>u<|>t" << true << 31 << "u"
                                   << "t";
    QTest::newRow("0x hexadecimal") << "0x10<|>u<|>t" << true << 16 << "u"
                                    << "t";
    // Hex is read as 32 bits and taken as a signed int, so $FFFFFFFF gives -1, whereas decimal
    // 2147483648 gives 0.
    QTest::newRow("$FFFFFFFF is -1") << "$FFFFFFFF<|>u<|>t" << true << -1 << "u"
                                     << "t";
    QTest::newRow("largest") << "2147483647<|>u<|>t" << true << 2147483647 << "u"
                             << "t";
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in int.
    QTest::newRow("smallest") << "-2147483648<|>u<|>t" << true << int(-2147483647 - 1) << "u"
                              << "t";
    QTest::newRow("one past the largest gives 0") << "2147483648<|>u<|>t" << true << 0 << "u"
                                                  << "t";
    QTest::newRow("a letter gives 0") << "12a<|>u<|>t" << true << 0 << "u"
                                      << "t";
    QTest::newRow("empty ID gives 0") << "<|>u<|>t" << true << 0 << "u"
                                      << "t";
    QTest::newRow("fields past the third ignored") << "1<|>u<|>t<|>extra<|>more" << true << 1 << "u"
                                                   << "t";
    QTest::newRow("separator at the end: empty title") << "1<|>u<|>" << true << 1 << "u"
                                                       << "";
    // Separators are found left to right without reuse, so "<|><|>" makes an empty third field and
    // "t" becomes an ignored fourth.
    QTest::newRow("separators do not overlap") << "1<|>u<|><|>t" << true << 1 << "u"
                                               << "";
    QTest::newRow("bar alone is no separator") << "1<|>a|b<|>t" << true << 1 << "a|b"
                                               << "t";
    QTest::newRow("two fields skipped") << "1<|>u" << false << 0 << ""
                                        << "";
    QTest::newRow("one field skipped") << "just a title" << false << 0 << ""
                                       << "";
    QTest::newRow("empty line skipped") << "" << false << 0 << ""
                                        << "";
}

// The ID, URL and title columns are fetched only for kept lines, whose rows give real values.
void TestNewsReply::parseNewsLineFields() {
    QFETCH(QString, line);
    QFETCH(bool, kept);
    const auto item = ParseNewsLine(line);
    QCOMPARE(item.has_value(), kept);
    if (item) {
        QFETCH(int, id);
        QFETCH(QString, url);
        QFETCH(QString, title);
        QCOMPARE(item->ID, id);
        QCOMPARE(item->URL, url);
        QCOMPARE(item->Title, title);
    }
}

void TestNewsReply::parseSiteLineFields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "moon<|>Moon sighting"
                           << "moon"
                           << "Moon sighting";
    QTest::newRow("blanks kept") << "moon <|> Moon"
                                 << "moon "
                                 << " Moon";
    QTest::newRow("no separator") << "moon Moon"
                                  << ""
                                  << "";
    QTest::newRow("empty anchor") << "<|>Moon"
                                  << ""
                                  << "Moon";
    QTest::newRow("second separator stays in the name") << "a<|>b<|>c"
                                                        << "a"
                                                        << "b<|>c";
    QTest::newRow("empty line") << ""
                                << ""
                                << "";
}

void TestNewsReply::parseSiteLineFields() {
    QFETCH(QString, line);
    QFETCH(QString, anchor);
    QFETCH(QString, name);
    const auto site = ParseSiteLine(line);
    QCOMPARE(site.Anchor, anchor);
    QCOMPARE(site.Name, name);
}

// News items keep input order and duplicate IDs; the empty and one-field lines are dropped, and
// the non-numeric ID "x" becomes 0.
void TestNewsReply::newsLinesSkipShortLinesAndKeepDuplicates() {
    const auto items =
        ParseNewsLines({"1<|>http://x/a<|>A", "", "broken", "1<|>http://x/b<|>B", "x<|>u<|>C"});
    const QList<TDirectNewsItem> expected{
        {"A", 1, "http://x/a"}, {"B", 1, "http://x/b"}, {"C", 0, "u"}};
    QCOMPARE(items, expected);
    // Site lines are never skipped, so the empty line still counts, giving 3 items.
    QCOMPARE(ParseSiteLines({"a<|>A", "", "b<|>B"}).size(), 3);
}

void TestNewsReply::bodyIsEightBitText() {
    // Every byte is one character, also the ones UTF-8 would combine or reject.
    const QByteArray body("\xC3\xA9\xFF\x80", 4);
    // Each byte maps to the code point of the same value, so C3 A9 stays two characters and FF and
    // 80 stay as they are.
    const auto text = ReplyText(body);
    QCOMPARE(text.size(), 4);
    QCOMPARE(text[0].unicode(), 0xC3);
    QCOMPARE(text[2].unicode(), 0xFF);
}

void TestNewsReply::listsKeepToWhatAWindowShows() {
    // Texts: short ones untouched, long ones cut with an ellipsis last.
    const QString fits(MaxNodeTextChars, QLatin1Char('a'));
    // Text of exactly MaxNodeTextChars characters comes back unchanged.
    QCOMPARE(FitNodeText(fits), fits);
    const auto cut = FitNodeText(fits + QLatin1Char('b'));
    // One character more keeps MaxNodeTextChars - 1 characters and appends the single ellipsis
    // U+2026, so the length stays at MaxNodeTextChars.
    QCOMPARE(cut.size(), MaxNodeTextChars);
    QCOMPARE(cut, fits.left(MaxNodeTextChars - 1) + QChar(0x2026));

    // Items: the first MaxGroupItems, counting only lines that make an item.
    QStringList lines;
    // Broken lines alternate with good ones. If they counted toward the cap, only about half as
    // many good items would be kept and the last ID would not be MaxGroupItems - 1.
    for (int i = 0; i < MaxGroupItems + 10; ++i)
        lines << QStringLiteral("broken") << QStringLiteral("%1<|>u<|>%2").arg(i).arg(fits + 'b');
    const auto news = ParseNewsLines(lines);
    QCOMPARE(news.size(), MaxGroupItems);
    QCOMPARE(news.last().ID, MaxGroupItems - 1);
    QCOMPARE(news.last().Title, cut);
    // MaxGroupItems + 1 identical site lines, each with a name one character too long: the cap
    // keeps MaxGroupItems items, and each name is fitted.
    const auto sites = ParseSiteLines(QStringList(MaxGroupItems + 1, "a<|>" + fits + 'b'));
    QCOMPARE(sites.size(), MaxGroupItems);
    QCOMPARE(sites.first().Name, cut); // the node's text, by which a click finds it

    // Lines: a megabyte of line breaks is not split into a million strings.
    const QString marker = QString::fromLatin1(NewsServiceMarker);
    // 1 << 20, that is 1048576, data lines follow the address, and the result must hold only
    // MaxDataLines of them.
    const auto reply =
        ParseReply(marker + "\r\nhttp://x/\r\n" + QString("x\r\n").repeated(1 << 20));
    QVERIFY(reply);
    QCOMPARE(reply->DataLines.size(), MaxDataLines);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestNewsReply)
#include "test_NewsReply.moc"
