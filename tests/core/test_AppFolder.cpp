/*
 * Checks that ProgramFolder names the folder of the running executable, ending in '/', both before
 * and after the QCoreApplication exists. It also checks that ProgramFileName appended to that
 * folder is the same file Qt reports as the application path.
 */
#include "core/AppFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

class TestAppFolder : public QObject {
    Q_OBJECT

private slots:
    void folderOfTheExecutable();
};

void TestAppFolder::folderOfTheExecutable() {
    const QString folder = ProgramFolder();
    QVERIFY(folder.endsWith(QLatin1Char('/')));
    // Canonical paths are compared, so links or relative parts in either path cannot fail the
    // check.
    QCOMPARE(QFileInfo(folder + ProgramFileName()).canonicalFilePath(),
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    QCOMPARE(ProgramFileName(), QStringLiteral("test_AppFolder"));
}

int main(int argc, char** argv) {
    // The folder is asked for before the application object exists too.
    const QString early = ProgramFolder();
    QCoreApplication app(argc, argv);
    // A return of 1 here fails the test binary before any QTest slot runs.
    if (QFileInfo(early).canonicalFilePath() != QFileInfo(ProgramFolder()).canonicalFilePath() ||
        !early.endsWith(QLatin1Char('/')))
        return 1;
    TestAppFolder test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_AppFolder.moc"
