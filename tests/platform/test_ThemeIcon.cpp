/*
 * Checks that an icon name counts as installed only when a file of that name sits under hicolor in
 * a theme search path. It also checks that wrapping pictures in a named icon keeps the name only
 * in that case, while the icon still draws the pictures it was given.
 */
#include "platform/ThemeIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Name = QStringLiteral("io.example.Named");
}

class TestThemeIcon : public QObject {
    Q_OBJECT

private slots:
    void installed_data() {
        QTest::addColumn<QString>("File"); // under the theme folder; empty: nothing installed
        QTest::addColumn<bool>("Named");
        QTest::newRow("nothing installed") << QString() << false;
        QTest::newRow("a PNG in hicolor") << QStringLiteral("hicolor/48x48/apps/%1.png") << true;
        QTest::newRow("an SVG in hicolor")
            << QStringLiteral("hicolor/scalable/apps/%1.svg") << true;
        // A file in another theme alone does not count, because only hicolor is looked at.
        QTest::newRow("another theme only") << QStringLiteral("Adwaita/48x48/apps/%1.png") << false;
        QTest::newRow("another program's icon")
            << QStringLiteral("hicolor/48x48/apps/io.example.Other.png") << false;
    }
    void installed() {
        QFETCH(QString, File);
        QFETCH(bool, Named);
        QTemporaryDir share;
        // Each row gets a fresh folder next to the resource path, so one row's files never reach
        // the next.
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons"), share.path()});
        if (!File.isEmpty()) {
            auto const path =
                share.filePath(File.contains(QLatin1String("%1")) ? File.arg(Name) : File);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            // An empty file is enough, because the check turns on where the file is, not on what
            // it holds.
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        }
        QCOMPARE(InstalledInHicolor(Name), Named);

        // Named or not, the icon draws the pictures it was given.
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QIcon pictures;
        pictures.addPixmap(QPixmap::fromImage(red));
        auto const icon = IconNamedInTheme(pictures, Name);
        QCOMPARE(icon.name(), Named ? Name : QString());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), pictures.availableSizes());
        QCOMPARE(icon.pixmap(16).toImage(), pictures.pixmap(16).toImage());
    }
};

int main(int argc, char** argv) {
    // QPixmap needs a QGuiApplication, so this test cannot use an appless main.
    QGuiApplication app(argc, argv);
    TestThemeIcon test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ThemeIcon.moc"
