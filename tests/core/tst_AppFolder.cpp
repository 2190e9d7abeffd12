/*
 * Checks that ProgramFolder and ProgramFileName together name the running executable, both inside
 * the test and before the application object exists; main does the early check itself and only
 * then hands over to QTest.
 */
#include "core/AppFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

class tst_AppFolder : public QObject {
    Q_OBJECT

private slots:
    void folderOfTheExecutable();
};

void tst_AppFolder::folderOfTheExecutable() {
    const QString folder = ProgramFolder();
    QVERIFY(folder.endsWith(QLatin1Char('/')));
    // Canonical paths resolve links and dot parts, so the same file compares equal however each
    // path is written.
    QCOMPARE(QFileInfo(folder + ProgramFileName()).canonicalFilePath(),
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    QCOMPARE(ProgramFileName(), QStringLiteral("tst_AppFolder"));
}

int main(int argc, char** argv) {
    // The folder is asked for before the application object exists too.
    const QString early = ProgramFolder();
    QCoreApplication app(argc, argv);
    // Returning 1 here fails the run before any test function starts.
    if (QFileInfo(early).canonicalFilePath() != QFileInfo(ProgramFolder()).canonicalFilePath() ||
        !early.endsWith(QLatin1Char('/')))
        return 1;
    tst_AppFolder test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_AppFolder.moc"
