/*
 * Checks how a platform id and a major and minor version map to an OS family, and that asking this
 * system for its family gives unknown until a version source is set and again once it is cleared.
 */
#include "platform/OsFamily.h"

#include <QTest>

// Lets TOSKind be a data column that QFETCH can read back.
Q_DECLARE_METATYPE(TOSKind)

class TestOsFamily : public QObject {
    Q_OBJECT

private slots:
    void familyOf_data();
    void familyOf();
    void linuxIsUnknownUnlessSet();
};

void TestOsFamily::familyOf_data() {
    QTest::addColumn<int>("platform");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<TOSKind>("family");
    QTest::newRow("Win32s") << 0 << 3 << 10 << osWin32s;
    QTest::newRow("Windows 95 (4.0)") << 1 << 4 << 0 << osWin95;
    QTest::newRow("Windows 98 (4.10)") << 1 << 4 << 10 << osWin98;
    // With platform 1 and major 4, minor 0 gives 95, while both 10 and 90 give 98.
    QTest::newRow("Windows Me (4.90) counts as 98") << 1 << 4 << 90 << osWin98;
    QTest::newRow("NT 3.51") << 2 << 3 << 51 << osWinNT35;
    QTest::newRow("NT 4") << 2 << 4 << 0 << osWinNT4;
    QTest::newRow("Windows 2000 (5.0)") << 2 << 5 << 0 << osWin2000;
    QTest::newRow("Windows XP (5.1) counts as 2000") << 2 << 5 << 1 << osWin2000;
    // Under platform 2, a major version of 6 or more falls outside every known family.
    QTest::newRow("NT 6 and later are unknown") << 2 << 6 << 0 << osUnknown;
    QTest::newRow("NT 10") << 2 << 10 << 0 << osUnknown;
    QTest::newRow("other platform") << 3 << 5 << 0 << osUnknown;
    QTest::newRow("no platform") << -1 << 0 << 0 << osUnknown;
}

void TestOsFamily::familyOf() {
    QFETCH(int, platform);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(TOSKind, family);
    QCOMPARE(OsFamilyOf(TOsVersionInfo{platform, major, minor}), family);
}

void TestOsFamily::linuxIsUnknownUnlessSet() {
    QCOMPARE(OSKind, osUnknown); // computed before main
    QCOMPARE(QueryOsFamily(), osUnknown);
    // A source that is set replaces the system's answer until an empty one is set back.
    SetOsVersionSource([] { return TOsVersionInfo{OsPlatformWin32NT, 4, 0}; });
    QCOMPARE(QueryOsFamily(), osWinNT4);
    SetOsVersionSource({});
    QCOMPARE(QueryOsFamily(), osUnknown);
}

QTEST_APPLESS_MAIN(TestOsFamily)
#include "test_OsFamily.moc"
