#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr const char* IconName = "io.github.moonleaf.Moonleaf";
constexpr int ProcessTimeoutMs = 30000;

QString IconPath(const QString& Folder, int Size) {
    return QString("%1/%2x%2/apps/%3.png").arg(Folder).arg(Size).arg(IconName);
}
} // namespace

// The committed icons are exactly what the generator draws, at every size
// the desktop and the tray ask for.
class TestAppIcon : public QObject {
    Q_OBJECT

    QTemporaryDir drawn;

private slots:
    void initTestCase() {
        QVERIFY(drawn.isValid());
        QProcess generator;
        generator.start(DRAW_APP_ICON_PROGRAM, {drawn.path()});
        QVERIFY(generator.waitForFinished(ProcessTimeoutMs));
        QCOMPARE(generator.exitCode(), 0);
    }

    void committedIsGenerated_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString("%1 px").arg(size))) << size;
    }
    void committedIsGenerated() {
        QFETCH(int, size);
        QImage const committed(IconPath(COMMITTED_ICONS, size));
        QImage const generated(IconPath(drawn.path(), size));
        QCOMPARE(committed.size(), QSize(size, size));
        QVERIFY(committed.hasAlphaChannel());
        QCOMPARE(generated.convertToFormat(QImage::Format_ARGB32),
                 committed.convertToFormat(QImage::Format_ARGB32));
        // A page with room around it: the corner is clear, the middle solid.
        QCOMPARE(qAlpha(committed.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(committed.pixel(size / 2, size / 2)), 255);
    }
};

QTEST_APPLESS_MAIN(TestAppIcon)
#include "test_AppIcon.moc"
