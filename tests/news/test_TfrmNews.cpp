#include "TTestHttpServer.h"
#include "news/NewsProtocol.h"
#include "news/TNewsManager.h"
#include "news/TfrmNews.h"
#include "platform/Desktop.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VTreeView.h"
#include "widgets/TepScheme.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/TepSchemeStore.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray Marker(NewsServiceMarker);
const QByteArray NewsPath(NewsRequestPath);
const QByteArray SitesPath(SitesRequestPath);
constexpr qint64 RequestBoundMs = 2600;

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

// The news window: its controls, the update and its guards, the check box,
// the close, and clicks in the tree.
class TestNewsWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ControlsAsDesigned();
    void CheckBoxTellsTheHandlerAtOnce();
    void ShowingSetsTheCheckBox_data();
    void ShowingSetsTheCheckBox();
    void CloseStopsTheTimerAndReportsTheFlag();
    void UpdateRestartsTheTimer();
    void SilentServerUpdateKeepsPaintingAndRunsOnce();
    void ClicksOpenTheSelectedNode();
    void UpdateTakesNoClicksUntilBothListsAreIn();
    void ReplyAddressesOfOtherSchemesOpenNothing();
    void StartUpShowsOnlyWhenReachable();
    void SchemeAndHotTrackColour();

private:
    TTestHttpServer* FServer = nullptr;
    QStringList FOpened;
};

void TestNewsWindow::init() {
    FServer = new TTestHttpServer(this);
    QVERIFY(FServer->Listen());
    FServer->SetResponse(NewsPath,
                         TTestHttpServer::Response(200, Marker + "\r\nhttp://n.test/news\r\n"
                                                                 "5<|>http://n.test/5<|>Five\r\n"));
    FServer->SetResponse(SitesPath,
                         TTestHttpServer::Response(200, Marker + "\r\nhttp://s.test/dir\r\n"
                                                                 "moon<|>Moon\r\n"));
    qputenv(NewsServerVariable, FServer->HostAndPort().toLatin1());
    FOpened.clear();
    SetUrlOpener([this](const QString& Address) {
        FOpened.append(Address);
        return true;
    });
}

void TestNewsWindow::cleanup() {
    SetUrlOpener({});
    qunsetenv(NewsServerVariable);
    delete FServer;
    FServer = nullptr;
}

void TestNewsWindow::ControlsAsDesigned() {
    TfrmNews form;
    QCOMPARE(form.objectName(), "frmNews");
    QCOMPARE(form.windowTitle(), "Orvanta Direct");
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.ShowAtStartUp);
    QCOMPARE(form.findChild<QLabel*>("lblWinName")->text(),
             "Orvanta Direct - Latest Project and Software Updates News");
    QCOMPARE(form.findChild<TK9VButton*>("btnUpdate")->text(), "Update");
    auto* check = form.findChild<QCheckBox*>("chkStartUp");
    QCOMPARE(check->text(), "In Future, Show News at startup, if connection found");
    QVERIFY(check->isChecked());
    auto* timer = form.findChild<QTimer*>("tmrNewsUpdate");
    QCOMPARE(timer->interval(), 300000);
    // No background updates until the window is first shown, then every
    // five minutes.
    QVERIFY(!timer->isActive());
    form.show();
    QVERIFY(timer->isActive());
    form.hide();
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");
    QCOMPARE(tree->palette().color(QPalette::Base), QColor(229, 229, 229));
    QCOMPARE(tree->HotTrackColor(), QColor(0, 128, 0));
    QCOMPARE(tree->indentation(), 19);
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(form.findChild<TepSchemePanel*>("spnlName"));
    QVERIFY(form.findChild<QStatusBar*>("StatusBar")->currentMessage().isEmpty());
}

void TestNewsWindow::CheckBoxTellsTheHandlerAtOnce() {
    TfrmNews form;
    form.ShowAtStartUp = true;
    form.show();
    QSignalSpy changes(&form, &TfrmNews::OnStartUpChange);
    auto* check = form.findChild<QCheckBox*>("chkStartUp");
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].value<QObject*>(), &form);
    QCOMPARE(changes[0][1].toBool(), false);
    QVERIFY(!form.ShowAtStartUp);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes[1][1].toBool(), true);
    QVERIFY(form.ShowAtStartUp);
}

void TestNewsWindow::ShowingSetsTheCheckBox_data() {
    QTest::addColumn<bool>("showAtStartUp");
    QTest::addColumn<int>("reports");
    QTest::newRow("setting off: the box follows and reports") << false << 1;
    QTest::newRow("setting on: nothing changes") << true << 0;
}

void TestNewsWindow::ShowingSetsTheCheckBox() {
    QFETCH(bool, showAtStartUp);
    QFETCH(int, reports);
    TfrmNews form;
    form.ShowAtStartUp = showAtStartUp;
    QSignalSpy changes(&form, &TfrmNews::OnStartUpChange);
    form.show();
    QCOMPARE(form.findChild<QCheckBox*>("chkStartUp")->isChecked(), showAtStartUp);
    QCOMPARE(changes.size(), reports);
    if (reports)
        QCOMPARE(changes[0][1].toBool(), showAtStartUp);
}

void TestNewsWindow::CloseStopsTheTimerAndReportsTheFlag() {
    TfrmNews form;
    form.ShowAtStartUp = true;
    form.show();
    QSignalSpy changes(&form, &TfrmNews::OnStartUpChange);
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QVERIFY(!form.findChild<QTimer*>("tmrNewsUpdate")->isActive());
    QCOMPARE(changes.size(), 1); // every close, changed or not
    QCOMPARE(changes[0][1].toBool(), true);
}

void TestNewsWindow::UpdateRestartsTheTimer() {
    TfrmNews form;
    form.show();
    form.close();
    auto* timer = form.findChild<QTimer*>("tmrNewsUpdate");
    QVERIFY(!timer->isActive());
    form.show(); // a plain show starts nothing
    QVERIFY(!timer->isActive());
    QVERIFY(FServer->Requests().isEmpty());
    auto* button = form.findChild<TK9VButton*>("btnUpdate");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(timer->isActive());
    QCOMPARE(FServer->Requests(), (QList<QByteArray>{NewsPath + "?N=3", SitesPath}));
    QVERIFY(button->isEnabled());
    QVERIFY(form.findChild<QStatusBar*>("StatusBar")->currentMessage().isEmpty());
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), "Five");
    // The pictures come from the library's resources: drawn, not blank.
    const auto torch = tree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    QCOMPARE(torch.size(), QSize(16, 16));
    QVERIFY(torch.pixelColor(8, 0).alpha() > 0);
}

void TestNewsWindow::SilentServerUpdateKeepsPaintingAndRunsOnce() {
    FServer->SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* timer = form.findChild<QTimer*>("tmrNewsUpdate");
    auto* button = form.findChild<TK9VButton*>("btnUpdate");
    auto* status = form.findChild<QStatusBar*>("StatusBar");
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");
    // The five-minute timer, made fast, fires again and again during the wait.
    timer->setInterval(50);

    TPaintCounter painted;
    tree->viewport()->installEventFilter(&painted);
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, tree->viewport(), qOverload<>(&QWidget::update));
    repaint.start(50);
    QString statusDuring;
    bool buttonEnabledDuring = true;
    QTimer::singleShot(500, this, [&] {
        statusDuring = status->currentMessage();
        buttonEnabledDuring = button->isEnabled();
    });

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    const auto elapsed = clock.elapsed();
    timer->stop();
    repaint.stop();

    QCOMPARE(statusDuring, "Connecting to Orvanta Server");
    QVERIFY(!buttonEnabledDuring);
    QVERIFY2(elapsed < 2 * RequestBoundMs, qPrintable(QString::number(elapsed)));
    QVERIFY2(painted.Paints >= 20, qPrintable(QString::number(painted.Paints)));
    QCOMPARE(FServer->Connections(), 2); // one update: the news and the directory
    QVERIFY(button->isEnabled());
    QVERIFY(status->currentMessage().isEmpty());
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), "Internet connection unavailable");
}

void TestNewsWindow::ClicksOpenTheSelectedNode() {
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<TK9VButton*>("btnUpdate"), Qt::LeftButton);
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");
    auto* viewport = tree->viewport();
    const auto click = [&](QTreeWidgetItem* Item) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, tree->visualItemRect(Item).center());
    };
    auto* news = tree->topLevelItem(0);
    auto* sites = tree->topLevelItem(1);
    click(news->child(0));
    click(news);
    click(sites);
    click(sites->child(0));
    QCOMPARE(FOpened, (QStringList{"http://n.test/5", "http://n.test/news", "http://s.test/dir",
                                   "http://s.test/dir#moon"}));

    // Empty space below the nodes: the selected node opens again.
    FOpened.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 3));
    QCOMPARE(FOpened, QStringList{"http://s.test/dir#moon"});

    // The failure node carries tag 0: nothing opens.
    FOpened.clear();
    qputenv(NewsServerVariable,
            QStringLiteral("127.0.0.1:%1").arg(TTestHttpServer::ClosedPort()).toLatin1());
    QTest::mouseClick(form.findChild<TK9VButton*>("btnUpdate"), Qt::LeftButton);
    QCOMPARE(tree->topLevelItem(0)->text(0), "Internet connection unavailable");
    click(tree->topLevelItem(0));
    QVERIFY(FOpened.isEmpty());
}

void TestNewsWindow::UpdateTakesNoClicksUntilBothListsAreIn() {
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* button = form.findChild<TK9VButton*>("btnUpdate");
    QTest::mouseClick(button, Qt::LeftButton);
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");
    QVERIFY(tree->isEnabled());

    // The next update: new news at once, the directory never.
    FServer->SetResponse(NewsPath,
                         TTestHttpServer::Response(200, Marker + "\r\nhttp://n.test/new\r\n"
                                                                 "6<|>http://n.test/6<|>Six\r\n"));
    FServer->SetSilent(SitesPath);
    bool enabledDuring = true;
    QStringList nodesDuring;
    QTimer::singleShot(300, this, [&] {
        enabledDuring = tree->isEnabled();
        nodesDuring = {tree->topLevelItem(0)->text(0), tree->topLevelItem(0)->child(0)->text(0)};
        // Clicks on the old nodes while the lists are half replaced.
        for (auto* node : {tree->topLevelItem(0)->child(0), tree->topLevelItem(0)})
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(node).center());
    });
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY2(FOpened.isEmpty(), qPrintable(FOpened.join(", ")));
    QVERIFY(!enabledDuring);
    QCOMPARE(nodesDuring, (QStringList{"Project News", "Five"})); // the old tree until the end
    QVERIFY(tree->isEnabled());
    QCOMPARE(tree->topLevelItem(0)->text(0), "Internet connection unavailable");
}

void TestNewsWindow::ReplyAddressesOfOtherSchemesOpenNothing() {
    FServer->SetResponse(
        NewsPath, TTestHttpServer::Response(200, Marker + "\r\nfile:///etc/passwd\r\n"
                                                          "1<|>file:///etc/passwd<|>Passwords\r\n"
                                                          "2<|>/usr/bin/xterm<|>Terminal\r\n"));
    FServer->SetResponse(SitesPath, TTestHttpServer::Response(
                                        200, Marker + "\r\nfile:///etc/\r\npasswd<|>Passwd\r\n"));
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<TK9VButton*>("btnUpdate"), Qt::LeftButton);
    auto* tree = form.findChild<TK9VTreeView*>("trvNews");
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
    QVERIFY2(FOpened.isEmpty(), qPrintable(FOpened.join(", ")));
}

void TestNewsWindow::StartUpShowsOnlyWhenReachable() {
    {
        TfrmNews form;
        qputenv(NewsServerVariable,
                QStringLiteral("127.0.0.1:%1").arg(TTestHttpServer::ClosedPort()).toLatin1());
        form.ShowNewsAtStartUp();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.findChild<TK9VTreeView*>("trvNews")->topLevelItemCount(), 0);
    }
    TfrmNews form;
    qputenv(NewsServerVariable, FServer->HostAndPort().toLatin1());
    form.ShowNewsAtStartUp();
    QVERIFY(form.isVisible());
    // The probe, then the update.
    QCOMPARE(FServer->Requests(), (QList<QByteArray>{SitesPath, NewsPath + "?N=3", SitesPath}));
    QCOMPARE(form.findChild<TK9VTreeView*>("trvNews")->topLevelItemCount(), 2);
}

void TestNewsWindow::SchemeAndHotTrackColour() {
    TfrmNews form;
    form.SetHotTrackColor(QColor(126, 48, 129));
    QCOMPARE(form.findChild<TK9VTreeView*>("trvNews")->HotTrackColor(), QColor(126, 48, 129));

    TepSchemeStore store;
    QPixmap wallpaper(64, 64);
    wallpaper.fill(QColor(10, 200, 30));
    store.SetWallPaper(wallpaper);
    TepScheme scheme;
    scheme.SetSchemeStore(&store);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetScheme(&scheme);
    auto* panel = form.findChild<TepSchemePanel*>("spnlName");
    QCOMPARE(panel->Scheme(), &scheme);
    // Right of the caption text the strip shows the wallpaper.
    const auto image = panel->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() / 2), QColor(10, 200, 30));
}

QTEST_MAIN(TestNewsWindow)
#include "test_TfrmNews.moc"
