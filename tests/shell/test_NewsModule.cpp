#include "TTestHttpServer.h"
#include "news/NewsProtocol.h"
#include "news/NewsWindow.h"

#include <QAbstractButton>
#include <QLibrary>
#include <QTest>
#include <QTreeWidget>
#include <memory>

// The news window as the program ships it: opened from the module beside
// this program, which is linked as the program is (the kit whole and
// exported). Under the address sanitizer's strictest one-definition check a
// global that both define stops the test, and a global constructed twice
// crashes its exit.
class TestNewsModule : public QObject {
    Q_OBJECT

private slots:
    void moduleHoldsOnlyTheNewsCode();
    void windowFromTheModuleUpdates();
};

void TestNewsModule::moduleHoldsOnlyTheNewsCode() {
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/moonleaf_news"));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    QVERIFY(module.resolve(MOONLEAF_NEWS_WINDOW_MAKER));
    // A global of the platform layer that the news window's tree reads: the
    // program's, never a second one in the module.
    QVERIFY(!module.resolve("OSKind"));
}

void TestNewsModule::windowFromTheModuleUpdates() {
    TTestHttpServer server;
    QVERIFY(server.Listen());
    server.SetResponse(NewsRequestPath,
                       TTestHttpServer::Response(200, QByteArray(NewsServiceMarker) +
                                                          "\r\nhttp://n.test/\r\n"
                                                          "5<|>http://n.test/5<|>Five\r\n"));
    server.SetResponse(SitesRequestPath,
                       TTestHttpServer::Response(200, QByteArray(NewsServiceMarker) +
                                                          "\r\nhttp://s.test/\r\nmoon<|>Moon\r\n"));
    qputenv(NewsServerVariable, server.HostAndPort().toLatin1());

    QString error;
    std::unique_ptr<INewsWindow> news(MakeNewsWindow(&error));
    QVERIFY2(news, qPrintable(error));
    auto* window = news->Window();
    QCOMPARE(window->metaObject()->className(), "TfrmNews");
    QVERIFY(!window->isVisible());
    window->show();
    auto* button = window->findChild<QAbstractButton*>(QStringLiteral("btnUpdate"));
    QVERIFY(button);
    button->click();
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 10000);
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("trvNews"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), "Five");
    qunsetenv(NewsServerVariable);
}

QTEST_MAIN(TestNewsModule)
#include "test_NewsModule.moc"
