#include "core/Text.h"

#include <QTest>
#include <optional>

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
        auto const is = [](int32_t V) { return std::optional<int32_t>(V); };
        QTest::newRow("plain") << "42" << is(42);
        QTest::newRow("blanks around") << " 42 " << is(42);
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
        QTest::newRow("one more than largest") << "2147483648" << none;
        QTest::newRow("smallest") << "-2147483648" << is(INT32_MIN);
        QTest::newRow("one less than smallest") << "-2147483649" << none;
        QTest::newRow("far too large") << "99999999999999999999999" << none;
        QTest::newRow("leading zeros") << "000000000000042" << is(42);
        QTest::newRow("dollar hex") << "$1F" << is(31);
        QTest::newRow("x hex") << "xff" << is(255);
        QTest::newRow("X hex") << "X10" << is(16);
        QTest::newRow("0x hex") << "0x2" << is(2);
        QTest::newRow("0X hex, mixed case") << "0XaBcDeF" << is(0xABCDEF);
        QTest::newRow("hex takes all 32 bits") << "$FFFFFFFF" << is(-1);
        QTest::newRow("hex over 32 bits") << "0x100000000" << none;
        QTest::newRow("negative hex") << "-0x10" << is(-16);
        QTest::newRow("prefix alone") << "$" << none;
        QTest::newRow("0x alone") << "0x" << none;
        QTest::newRow("hex digit without prefix") << "1F" << none;
        QTest::newRow("bad hex digit") << "$1G" << none;
        QTest::newRow("decimal point") << "4.2" << none;
        QTest::newRow("sign after prefix") << "$-1" << none;
        QTest::newRow("word") << "yes" << none;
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
        QCOMPARE(TrimText(QString::fromUtf8("\u00A0a\u00A0")), QString::fromUtf8("\u00A0a\u00A0"));
        QCOMPARE(TrimText(QString(" \t ")), QString());
        QCOMPARE(TrimText(QByteArray("\x01\t a b \r\n\x1F")), QByteArray("a b"));
        // Bytes above 127 (UTF-8 sequences) are never blanks.
        QCOMPARE(TrimText(QByteArray("\xC2\xA0x ")), QByteArray("\xC2\xA0x"));
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "test_Text.moc"
