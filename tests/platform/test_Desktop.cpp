/*
 * Tests how DesktopUrlText turns addresses into URL text, with network paths rewritten as smb
 * URLs. OpenUrl is checked to hand the address, unchanged, to the opener installed with
 * SetUrlOpener and to return what that opener returns.
 */
#include "platform/Desktop.h"

#include <QTest>

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void urlText_data();
    void urlText();
    void openerReceivesTheAddress();
};

void TestDesktop::urlText_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    QTest::newRow("web") << "http://www.example.org"
                         << "http://www.example.org";
    QTest::newRow("file") << "file:///tmp/a b"
                          << "file:///tmp/a b";
    QTest::newRow("network path") << "\\\\server\\share\\dir\\f.txt"
                                  << "smb://server/share/dir/f.txt";
    QTest::newRow("one backslash is no network path") << "\\x"
                                                      << "\\x";
}

void TestDesktop::urlText() {
    QFETCH(QString, address);
    QFETCH(QString, url);
    QCOMPARE(DesktopUrlText(address), url);
}

void TestDesktop::openerReceivesTheAddress() {
    QStringList opened;
    // The opener records what it receives and returns false. The recorded text is the backslash
    // form, not the smb text.
    SetUrlOpener([&](const QString& address) {
        opened << address;
        return false;
    });
    QCOMPARE(OpenUrl(QStringLiteral("\\\\host\\share")), false);
    QCOMPARE(opened, QStringList{QStringLiteral("\\\\host\\share")});
    // The lambda holds a reference to the local list. Clearing the opener keeps any later OpenUrl
    // call from reaching it.
    SetUrlOpener({});
    // An address without a scheme is refused before the desktop sees it.
    QCOMPARE(OpenUrl(QStringLiteral("no scheme here")), false);
}

// A QCoreApplication is enough here, with no windows shown.
QTEST_GUILESS_MAIN(TestDesktop)
#include "test_Desktop.moc"
