/*
 * Table-driven checks of the text helpers, covering integer parsing in decimal and hex, trimming
 * of text and bytes, cutting at a marker and replacing. They also cover splitting into fields and
 * lines and trimmed, case-insensitive comparison and lookup. Each _data function fills a table
 * whose rows the matching test function reads with QFETCH, one row at a time; functions without
 * _data check fixed cases inline. Trimming removes codes 0 to 32 at both ends, and case folding
 * covers only ASCII letters, so several rows pin down what those rules leave alone.
 */
#include "core/Text.h"

#include <QTest>
#include <optional>

// Registers std::optional<int32_t> with the meta-type system so it can be a QTest column and be
// compared with QCOMPARE.
Q_DECLARE_METATYPE(std::optional<int32_t>)

class TestText : public QObject {
    Q_OBJECT

private slots:
    // One table for every reader of numbers: the settings file, the news IDs
    // and IsInteger all go through ParseInteger.
    void parseInteger_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int32_t>>("expected");
        auto const none = std::optional<int32_t>();
        // Wraps a value so rows read as is(42) against none.
        auto const is = [](int32_t V) { return std::optional<int32_t>(V); };
        QTest::newRow("plain") << "42" << is(42);
        QTest::newRow("blanks around") << " 42 " << is(42);
        // Tab, CR, LF and code 1 all fall under the 0..32 trimming rule, while the no-break space
        // on the next row is above it and makes the text fail.
        QTest::newRow("control characters around") << QString("\t\r\n42\x01") << is(42);
        QTest::newRow("no-break space is not trimmed") << QString::fromUtf8("42\u00A0") << none;
        QTest::newRow("blank inside") << "4 2" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blanks only") << "   " << none;
        QTest::newRow("plus sign") << "+7" << is(7);
        QTest::newRow("minus sign") << "-5" << is(-5);
        QTest::newRow("sign alone") << "-" << none;
        QTest::newRow("two signs") << "--7" << none;
        QTest::newRow("largest") << "2147483647" << is(2147483647);
        // 2147483648 is one past INT32_MAX; decimal input must fit the signed range, unlike hex
        // below.
        QTest::newRow("one more than largest") << "2147483648" << none;
        QTest::newRow("smallest") << "-2147483648" << is(INT32_MIN);
        QTest::newRow("one less than smallest") << "-2147483649" << none;
        // Far more digits than any 32-bit value needs must give none rather than a wrapped number.
        QTest::newRow("far too large") << "99999999999999999999999" << none;
        // Fifteen digits are accepted here, so the digit count alone does not refuse a number;
        // only its value does.
        QTest::newRow("leading zeros") << "000000000000042" << is(42);
        QTest::newRow("dollar hex") << "$1F" << is(31);
        QTest::newRow("x hex") << "xff" << is(255);
        QTest::newRow("X hex") << "X10" << is(16);
        QTest::newRow("0x hex") << "0x2" << is(2);
        QTest::newRow("0X hex, mixed case") << "0XaBcDeF" << is(0xABCDEF);
        // Hex accepts any 32-bit pattern and yields its two's complement value, so FFFFFFFF
        // (4294967295) becomes -1.
        QTest::newRow("hex takes all 32 bits") << "$FFFFFFFF" << is(-1);
        QTest::newRow("hex over 32 bits") << "0x100000000" << none;
        // The sign comes before the prefix and negates the hex value, 0x10 = 16 giving -16, while
        // $-1 below is refused.
        QTest::newRow("negative hex") << "-0x10" << is(-16);
        QTest::newRow("prefix alone") << "$" << none;
        QTest::newRow("0x alone") << "0x" << none;
        // Hex digits need one of the prefixes $, x, X, 0x or 0X.
        QTest::newRow("hex digit without prefix") << "1F" << none;
        QTest::newRow("bad hex digit") << "$1G" << none;
        QTest::newRow("decimal point") << "4.2" << none;
        QTest::newRow("sign after prefix") << "$-1" << none;
        QTest::newRow("word") << "yes" << none;
        // Only ASCII 0 to 9 count as digits.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0664\u0662") << none;
    }

    void parseInteger() {
        QFETCH(QString, text);
        QFETCH(std::optional<int32_t>, expected);
        QCOMPARE(ParseInteger(text), expected);
    }

    // Text and bytes are trimmed by the same rule: codes 0..32 at both ends.
    void trimText() {
        QCOMPARE(TrimText(QString("\x01\t a b \r\n\x1F")), QString("a b"));
        // U+00A0 is above 32, so it is kept at both ends.
        QCOMPARE(TrimText(QString::fromUtf8("\u00A0a\u00A0")), QString::fromUtf8("\u00A0a\u00A0"));
        // Text made only of blanks trims to an empty string.
        QCOMPARE(TrimText(QString(" \t ")), QString());
        QCOMPARE(TrimText(QByteArray("\x01\t a b \r\n\x1F")), QByteArray("a b"));
        // Bytes above 127 (UTF-8 sequences) are never blanks.
        QCOMPARE(TrimText(QByteArray("\xC2\xA0x ")), QByteArray("\xC2\xA0x"));
    }

    void textBeforeAfter_data();
    void textBeforeAfter();
    void replaceAll_data();
    void replaceAll();
    void splitText_data();
    void splitText();
    void splitTrimmed_data();
    void splitTrimmed();
    void sameTextTrimmed_data();
    void sameTextTrimmed();
    void indexOfText();
    void lastChar();
};

void TestText::textBeforeAfter_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Both functions cut at the first occurrence of the marker and both give empty when it is
    // absent, so an empty result alone cannot tell a missing marker from one at the start or end.
    QTest::newRow("year and month") << "2004.10"
                                    << "."
                                    << "2004"
                                    << "10";
    QTest::newRow("no marker") << "200410"
                               << "."
                               << ""
                               << "";
    QTest::newRow("first occurrence only") << "a.b.c"
                                           << "."
                                           << "a"
                                           << "b.c";
    QTest::newRow("marker at the start") << ".b"
                                         << "."
                                         << ""
                                         << "b";
    QTest::newRow("marker at the end") << "a."
                                       << "."
                                       << "a"
                                       << "";
    QTest::newRow("longer marker") << "key<|>value<|>x"
                                   << "<|>"
                                   << "key"
                                   << "value<|>x";
    QTest::newRow("case-sensitive") << "aXbxc"
                                    << "x"
                                    << "aXb"
                                    << "c";
    // An empty marker counts as absent, so both results are empty rather than the whole text.
    QTest::newRow("empty marker never occurs") << "abc"
                                               << ""
                                               << ""
                                               << "";
    QTest::newRow("empty text") << ""
                                << "."
                                << ""
                                << "";
}

void TestText::textBeforeAfter() {
    QFETCH(QString, s);
    QFETCH(QString, sub);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(TextBefore(s, sub), before);
    QCOMPARE(TextAfter(s, sub), after);
}

void TestText::replaceAll_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");
    QTest::newRow("every occurrence") << "a-b-c"
                                      << "-"
                                      << "+"
                                      << "a+b+c";
    // Matches are taken left to right without overlap: aaa holds one aa at the start, leaving a,
    // so the result is ba.
    QTest::newRow("no overlap") << "aaa"
                                << "aa"
                                << "b"
                                << "ba";
    // An empty Old changes nothing.
    QTest::newRow("empty Old keeps S") << "abc"
                                       << ""
                                       << "x"
                                       << "abc";
    QTest::newRow("not found") << "abc"
                               << "z"
                               << "x"
                               << "abc";
    QTest::newRow("longer New") << "a|b"
                                << "|"
                                << "\r\n"
                                << "a\r\nb";
    QTest::newRow("result empty") << "&&"
                                  << "&"
                                  << ""
                                  << "";
    QTest::newRow("case-sensitive") << "Aa"
                                    << "a"
                                    << "b"
                                    << "Ab";
    // Scanning resumes after the inserted text, so the new aa is not searched again: ab becomes
    // aab.
    QTest::newRow("New holds Old: no rescan") << "ab"
                                              << "a"
                                              << "aa"
                                              << "aab";
    QTest::newRow("at both ends") << "xax"
                                  << "x"
                                  << "yy"
                                  << "yyayy";
}

void TestText::replaceAll() {
    QFETCH(QString, s);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, result);
    QCOMPARE(ReplaceAll(s, from, to), result);
}

void TestText::splitText_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("delim");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("fields") << "a|b|c"
                            << "|" << QStringList{"a", "b", "c"};
    // A trailing delimiter closes a field and opens an empty one, while a trailing line break, as
    // in the next row, only ends the last line.
    QTest::newRow("delimiter at the end gives an empty field") << "a|b|"
                                                               << "|" << QStringList{"a", "b", ""};
    QTest::newRow("line break at the end adds nothing") << "a|b\r\n"
                                                        << "|" << QStringList{"a", "b"};
    QTest::newRow("LF at the end adds nothing") << "a\n"
                                                << "|" << QStringList{"a"};
    QTest::newRow("two delimiters give an empty field") << "a||b"
                                                        << "|" << QStringList{"a", "", "b"};
    // Besides the delimiter, CR, LF and CR LF each end a field; CR LF is one break, while LF CR in
    // the next row is two, leaving an empty field.
    QTest::newRow("CR, LF and CR LF all break") << "a\rb\nc\r\nd"
                                                << "|" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                         << "|" << QStringList{"a", "", "b"};
    QTest::newRow("empty line in the middle") << "a\r\n\r\nb"
                                              << "|" << QStringList{"a", "", "b"};
    // The length 7 keeps the NUL and what follows it inside the QString; SplitText stops at the
    // NUL, so c and d are dropped.
    QTest::newRow("NUL ends the text")
        << QString::fromLatin1("a|b\0c|d", 7) << "|" << QStringList{"a", "b"};
    // Empty text gives no fields, whereas a lone line break below gives one empty field.
    QTest::newRow("empty text") << ""
                                << "|" << QStringList{};
    QTest::newRow("only a line break") << "\r\n"
                                       << "|" << QStringList{""};
    // With an empty delimiter only line breaks split, so a|b stays whole.
    QTest::newRow("empty delimiter splits at lines only") << "a|b\nc"
                                                          << "" << QStringList{"a|b", "c"};
    QTest::newRow("longer delimiter") << "k<|>v<|>"
                                      << "<|>" << QStringList{"k", "v", ""};
    QTest::newRow("blanks stay") << " a | b "
                                 << "|" << QStringList{" a ", " b "};
    // A lone delimiter gives the empty field before it and the one after it.
    QTest::newRow("delimiter only: two empty fields") << "|"
                                                      << "|" << QStringList{"", ""};
}

void TestText::splitText() {
    QFETCH(QString, s);
    QFETCH(QString, delim);
    QFETCH(QStringList, items);
    QCOMPARE(SplitText(s, delim), items);
}

void TestText::splitTrimmed_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QStringList>("items");
    // Fields are split first and then each is trimmed, so empty fields stay in the list in their
    // place.
    QTest::newRow("blanks trimmed, empty items stay")
        << " a | b || c " << QStringList{"a", "b", "", "c"};
    QTest::newRow("tabs and control characters trimmed")
        << "\ta\x01|\x1f b" << QStringList{"a", "b"};
    QTest::newRow("inner blanks stay") << " a b |c" << QStringList{"a b", "c"};
}

void TestText::splitTrimmed() {
    QFETCH(QString, s);
    QFETCH(QStringList, items);
    QCOMPARE(SplitTrimmed(s, QStringLiteral("|")), items);
}

void TestText::sameTextTrimmed_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("case and trailing blank") << "Verdana "
                                             << "VERDANA" << true;
    QTest::newRow("blanks both sides") << "  ms sans serif\t"
                                       << "MS Sans Serif" << true;
    QTest::newRow("inner blank counts") << "MS SansSerif"
                                        << "MS Sans Serif" << false;
    QTest::newRow("different") << "Arial"
                               << "Verdana" << false;
    // Empty text and a single blank compare equal, since both trim to empty.
    QTest::newRow("both empty") << ""
                                << " " << true;
    // Only a to z change case: accented letters must match exactly.
    QTest::newRow("non-ASCII letters keep their case")
        << QString::fromUtf8("é") << QString::fromUtf8("É") << false;
}

void TestText::sameTextTrimmed() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // Each pair is checked in both orders, so the comparison must be symmetric.
    QCOMPARE(SameTextTrimmed(a, b), same);
    QCOMPARE(SameTextTrimmed(b, a), same);
}

void TestText::indexOfText() {
    const QStringList list{"DejaVu Sans", " verdana", "Verdana", "MS Sans Serif"};
    // Lookup follows the SameTextTrimmed rule and returns the first matching index: " verdana" at
    // 1 wins over "Verdana" at 2.
    QCOMPARE(IndexOfText(list, QStringLiteral("VERDANA ")), 1); // the first match
    QCOMPARE(IndexOfText(list, QStringLiteral("ms sans serif")), 3);
    // No match and an empty list both give -1.
    QCOMPARE(IndexOfText(list, QStringLiteral("Tahoma")), -1);
    QCOMPARE(IndexOfText(QStringList{}, QStringLiteral("x")), -1);
}

void TestText::lastChar() {
    QCOMPARE(LastChar(QStringLiteral("21")), QChar('1'));
    // An empty string gives QChar(0) rather than failing.
    QCOMPARE(LastChar(QString()), QChar(0));
    QCOMPARE(LastChar(QStringLiteral("x")), QChar('x'));
}

// Runs the test functions without creating an application object.
QTEST_APPLESS_MAIN(TestText)
#include "test_Text.moc"
