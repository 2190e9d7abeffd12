#include "widgets/Utilities.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

class TestUtilities : public QObject {
    Q_OBJECT

private slots:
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
    void startUpValues();
    void scrollToTopIsImmediate();
};

void TestUtilities::textBeforeAfter_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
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
    QTest::newRow("empty marker never occurs") << "abc"
                                               << ""
                                               << ""
                                               << "";
    QTest::newRow("empty text") << ""
                                << "."
                                << ""
                                << "";
}

void TestUtilities::textBeforeAfter() {
    QFETCH(QString, s);
    QFETCH(QString, sub);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(TextBefore(s, sub), before);
    QCOMPARE(TextAfter(s, sub), after);
}

void TestUtilities::replaceAll_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");
    QTest::newRow("every occurrence") << "a-b-c"
                                      << "-"
                                      << "+"
                                      << "a+b+c";
    QTest::newRow("no overlap") << "aaa"
                                << "aa"
                                << "b"
                                << "ba";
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
    QTest::newRow("New holds Old: no rescan") << "ab"
                                              << "a"
                                              << "aa"
                                              << "aab";
    QTest::newRow("at both ends") << "xax"
                                  << "x"
                                  << "yy"
                                  << "yyayy";
}

void TestUtilities::replaceAll() {
    QFETCH(QString, s);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, result);
    QCOMPARE(ReplaceAll(s, from, to), result);
}

void TestUtilities::splitText_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("delim");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("fields") << "a|b|c"
                            << "|" << QStringList{"a", "b", "c"};
    QTest::newRow("delimiter at the end gives an empty field") << "a|b|"
                                                               << "|" << QStringList{"a", "b", ""};
    QTest::newRow("line break at the end adds nothing") << "a|b\r\n"
                                                        << "|" << QStringList{"a", "b"};
    QTest::newRow("LF at the end adds nothing") << "a\n"
                                                << "|" << QStringList{"a"};
    QTest::newRow("two delimiters give an empty field") << "a||b"
                                                        << "|" << QStringList{"a", "", "b"};
    QTest::newRow("CR, LF and CR LF all break") << "a\rb\nc\r\nd"
                                                << "|" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                         << "|" << QStringList{"a", "", "b"};
    QTest::newRow("empty line in the middle") << "a\r\n\r\nb"
                                              << "|" << QStringList{"a", "", "b"};
    QTest::newRow("NUL ends the text")
        << QString::fromLatin1("a|b\0c|d", 7) << "|" << QStringList{"a", "b"};
    QTest::newRow("empty text") << ""
                                << "|" << QStringList{};
    QTest::newRow("only a line break") << "\r\n"
                                       << "|" << QStringList{""};
    QTest::newRow("empty delimiter splits at lines only") << "a|b\nc"
                                                          << "" << QStringList{"a|b", "c"};
    QTest::newRow("longer delimiter") << "k<|>v<|>"
                                      << "<|>" << QStringList{"k", "v", ""};
    QTest::newRow("blanks stay") << " a | b "
                                 << "|" << QStringList{" a ", " b "};
    QTest::newRow("delimiter only: two empty fields") << "|"
                                                      << "|" << QStringList{"", ""};
}

void TestUtilities::splitText() {
    QFETCH(QString, s);
    QFETCH(QString, delim);
    QFETCH(QStringList, items);
    QCOMPARE(SplitText(s, delim), items);
}

void TestUtilities::splitTrimmed_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("blanks trimmed, empty items stay")
        << " a | b || c " << QStringList{"a", "b", "", "c"};
    QTest::newRow("tabs and control characters trimmed")
        << "\ta\x01|\x1f b" << QStringList{"a", "b"};
    QTest::newRow("inner blanks stay") << " a b |c" << QStringList{"a b", "c"};
}

void TestUtilities::splitTrimmed() {
    QFETCH(QString, s);
    QFETCH(QStringList, items);
    QCOMPARE(SplitTrimmed(s, QStringLiteral("|")), items);
}

void TestUtilities::sameTextTrimmed_data() {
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
    QTest::newRow("both empty") << ""
                                << " " << true;
    // Only a to z change case: accented letters must match exactly.
    QTest::newRow("non-ASCII letters keep their case")
        << QString::fromUtf8("é") << QString::fromUtf8("É") << false;
}

void TestUtilities::sameTextTrimmed() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SameTextTrimmed(a, b), same);
    QCOMPARE(SameTextTrimmed(b, a), same);
}

void TestUtilities::indexOfText() {
    const QStringList list{"DejaVu Sans", " verdana", "Verdana", "MS Sans Serif"};
    QCOMPARE(IndexOfText(list, QStringLiteral("VERDANA ")), 1); // the first match
    QCOMPARE(IndexOfText(list, QStringLiteral("ms sans serif")), 3);
    QCOMPARE(IndexOfText(list, QStringLiteral("Tahoma")), -1);
    QCOMPARE(IndexOfText(QStringList{}, QStringLiteral("x")), -1);
}

void TestUtilities::lastChar() {
    QCOMPARE(LastChar(QStringLiteral("21")), QChar('1'));
    QCOMPARE(LastChar(QString()), QChar(0));
    QCOMPARE(LastChar(QStringLiteral("x")), QChar('x'));
}

void TestUtilities::startUpValues() {
    QVERIFY(AppPath.endsWith(QLatin1Char('/')));
    QCOMPARE(AppPath, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    QCOMPARE(OSKind, osUnknown);
}

void TestUtilities::scrollToTopIsImmediate() {
    QTreeWidget tree;
    tree.resize(200, 120);
    for (int i = 0; i < 200; ++i)
        new QTreeWidgetItem(&tree, QStringList{QString::number(i)});
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    tree.scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(tree.verticalScrollBar()->value() > 0);
    QVERIFY(tree.itemAt(5, 5) != tree.topLevelItem(0));

    ScrollToTop(&tree);
    // No event-loop turn in between: the view is at the top already.
    QCOMPARE(tree.verticalScrollBar()->value(), 0);
    QCOMPARE(tree.itemAt(5, 5), tree.topLevelItem(0));

    ScrollToTop(nullptr); // nothing to scroll: nothing happens
    QLabel label;
    ScrollToTop(&label);
}

QTEST_MAIN(TestUtilities)
#include "test_Utilities.moc"
