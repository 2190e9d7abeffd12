#include "TTestHttpServer.h"
#include "news/NewsProtocol.h"
#include "news/TfrmNews.h"
#include "platform/Desktop.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VTreeView.h"
#include "widgets/TepScheme.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/TepSchemeStore.h"

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

const QByteArray Marker(NewsServiceMarker);
const QByteArray NewsPath(NewsRequestPath);
const QByteArray SitesPath(SitesRequestPath);
const QByteArray NewsReply =
    TTestHttpServer::Response(200, Marker + "\r\nhttp://n.test/news\r\n"
                                            "5<|>http://n.test/5<|>Five\r\n"
                                            " 6 <|> http://n.test/6 <|> Six \r\n");
const QByteArray SitesReply = TTestHttpServer::Response(200, Marker + "\r\nhttp://s.test/dir\r\n"
                                                                      "moon <|> Moon \r\n"
                                                                      "cal<|>Calendars\r\n");
const QByteArray BusyReply = TTestHttpServer::Response(503, "<html>Busy</html>", "text/html");
constexpr qint64 RequestBoundMs = NewsRequestTimeoutMs + 300;
// Both requests, each within its bound, and the tests' own turns.
constexpr int UpdateLimitMs = 2 * RequestBoundMs + 1000;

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

TK9VButton* UpdateButton(const TfrmNews& Form) {
    return Form.findChild<TK9VButton*>("btnUpdate");
}

TK9VTreeView* Tree(const TfrmNews& Form) {
    return Form.findChild<TK9VTreeView*>("trvNews");
}

QString StatusText(const TfrmNews& Form) {
    return Form.findChild<QStatusBar*>("StatusBar")->currentMessage();
}

// Runs the event loop until the update under way has ended: the button
// takes clicks again.
bool AwaitUpdate(const TfrmNews& Form) {
    QElapsedTimer clock;
    clock.start();
    while (!UpdateButton(Form)->isEnabled() && clock.elapsed() < UpdateLimitMs)
        QTest::qWait(10);
    return UpdateButton(Form)->isEnabled();
}

bool ClickUpdate(const TfrmNews& Form) {
    QTest::mouseClick(UpdateButton(Form), Qt::LeftButton);
    return AwaitUpdate(Form);
}

// The tree as lines "text/tag/image", children indented by two blanks.
void AddLines(const QTreeWidgetItem* Item, const QString& Indent, QStringList& Lines) {
    Lines.append(QStringLiteral("%1%2/%3/%4")
                     .arg(Indent, Item->text(0))
                     .arg(Item->data(0, NodeTagRole).toInt())
                     .arg(Item->data(0, NodeImageRole).toInt()));
    for (int i = 0; i < Item->childCount(); ++i)
        AddLines(Item->child(i), Indent + QStringLiteral("  "), Lines);
}

QStringList TreeOf(const QTreeWidget& Tree) {
    QStringList lines;
    for (int i = 0; i < Tree.topLevelItemCount(); ++i)
        AddLines(Tree.topLevelItem(i), QString(), lines);
    return lines;
}

const QStringList NewsGroup{"Project News/-10/0", "  Five/5/1", "  Six/6/1"};
const QStringList SitesGroup{"Internet Sites/-20/2", "   Moon /-40/1", "  Calendars/-40/1"};
const QStringList NoConnectionTree{"Internet connection unavailable/0/3"};
const QStringList BusyTree{"Server Busy/Unavailable/0/3"};

} // namespace

// The news window: its controls, the tree it builds, the update and its
// guards, the check box, the close, and clicks in the tree.
class TestNewsWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsAsDesigned();
    void checkBoxTellsTheHandlerAtOnce();
    void showingSetsTheCheckBox_data();
    void showingSetsTheCheckBox();
    void closeStopsTheTimerAndReportsTheFlag();
    void treeShowsWhatTheRepliesWere_data();
    void treeShowsWhatTheRepliesWere();
    void updateRestartsTheTimer();
    void newsCommandUpdatesOnlyWhatWasNeverFetched();
    void silentServerUpdateKeepsPaintingAndRunsOnce();
    void slowServerGivesBothLists();
    void modalDialogDoesNotHoldTheUpdate();
    void clicksOpenTheSelectedNode();
    void updateKeepsTheReadersPlace();
    void updateTakesNoClicksUntilBothListsAreIn();
    void replyAddressesOfOtherSchemesOpenNothing();
    void startUpShowsOnlyWhenReachable();
    void startUpCheckAndUpdateClickRunOneUpdate();
    void refusedRequestSaysWhyInTheStatusBar();
    void schemeAndHotTrackColour();

private:
    TTestHttpServer* FServer = nullptr;
    QStringList FOpened;
};

void TestNewsWindow::init() {
    FServer = new TTestHttpServer(this);
    QVERIFY(FServer->Listen());
    FServer->SetResponse(NewsPath, NewsReply);
    FServer->SetResponse(SitesPath, SitesReply);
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
    qunsetenv("http_proxy");
    delete FServer;
    FServer = nullptr;
}

void TestNewsWindow::controlsAsDesigned() {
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
    QCOMPARE(form.findChild<TK9VButton*>("btnUpdate")->text(), "&Update");
    auto* check = form.findChild<QCheckBox*>("chkStartUp");
    QCOMPARE(check->text(), "In Future, &Show News at startup, if connection found");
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

void TestNewsWindow::checkBoxTellsTheHandlerAtOnce() {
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

    // The preferences change it while the window is open: the box says so
    // at once, and nothing is reported back.
    form.SetShowAtStartUp(false);
    QVERIFY(!check->isChecked());
    QVERIFY(!form.ShowAtStartUp);
    QCOMPARE(changes.size(), 2);
}

void TestNewsWindow::showingSetsTheCheckBox_data() {
    QTest::addColumn<bool>("showAtStartUp");
    QTest::addColumn<int>("reports");
    QTest::newRow("setting off: the box follows and reports") << false << 1;
    QTest::newRow("setting on: nothing changes") << true << 0;
}

void TestNewsWindow::showingSetsTheCheckBox() {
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

void TestNewsWindow::closeStopsTheTimerAndReportsTheFlag() {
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

void TestNewsWindow::treeShowsWhatTheRepliesWere_data() {
    QTest::addColumn<QByteArray>("news");
    QTest::addColumn<QByteArray>("sites");
    QTest::addColumn<QStringList>("tree");
    QTest::newRow("both lists") << NewsReply << SitesReply << NewsGroup + SitesGroup;
    QTest::newRow("no connection") << QByteArray() << QByteArray() << NoConnectionTree;
    QTest::newRow("busy") << BusyReply << BusyReply << BusyTree;
    // The flags describe the directory request, the last of the update.
    QTest::newRow("news busy, sites fine")
        << BusyReply << SitesReply << QStringList{"Project News/-10/0"} + SitesGroup;
    QTest::newRow("news fine, sites busy") << NewsReply << BusyReply << BusyTree;
}

void TestNewsWindow::treeShowsWhatTheRepliesWere() {
    QFETCH(QByteArray, news);
    QFETCH(QByteArray, sites);
    QFETCH(QStringList, tree);
    FServer->SetResponse(NewsPath, news);
    FServer->SetResponse(SitesPath, sites);
    TfrmNews form;
    form.show();
    QVERIFY(ClickUpdate(form));
    QCOMPARE(TreeOf(*Tree(form)), tree);
    for (int i = 0; i < Tree(form)->topLevelItemCount(); ++i)
        QVERIFY(Tree(form)->topLevelItem(i)->isExpanded());
    // A second update replaces the nodes, it does not add to them.
    QVERIFY(ClickUpdate(form));
    QCOMPARE(TreeOf(*Tree(form)), tree);
    // Retold in a new language while the next update waits, the nodes still
    // say what the last one found.
    FServer->SetSilent(NewsPath);
    QTest::mouseClick(UpdateButton(form), Qt::LeftButton);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&form, &change);
    QCOMPARE(TreeOf(*Tree(form)), tree);
}

void TestNewsWindow::updateRestartsTheTimer() {
    TfrmNews form;
    form.show();
    form.close();
    auto* timer = form.findChild<QTimer*>("tmrNewsUpdate");
    QVERIFY(!timer->isActive());
    form.show(); // a plain show starts nothing
    QVERIFY(!timer->isActive());
    QVERIFY(FServer->Requests().isEmpty());
    QVERIFY(ClickUpdate(form));
    QVERIFY(timer->isActive());
    QCOMPARE(FServer->Requests(), (QList<QByteArray>{NewsPath + "?N=3", SitesPath}));
    QVERIFY(StatusText(form).isEmpty());
    QCOMPARE(Tree(form)->topLevelItemCount(), 2);
    QCOMPARE(Tree(form)->topLevelItem(0)->child(0)->text(0), "Five");
    // The pictures come from the library's resources: drawn, not blank.
    const auto torch = Tree(form)->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    QCOMPARE(torch.size(), QSize(16, 16));
    QVERIFY(torch.pixelColor(8, 0).alpha() > 0);
}

// A news command opens the window with its update under way when nothing was
// fetched yet; opened again, it shows what it has and asks for nothing.
void TestNewsWindow::newsCommandUpdatesOnlyWhatWasNeverFetched() {
    TfrmNews form;
    form.ShowNews();
    QVERIFY(form.isVisible());
    QVERIFY(!UpdateButton(form)->isEnabled());
    QCOMPARE(StatusText(form), "Connecting to Orvanta Server");
    QVERIFY(AwaitUpdate(form));
    QCOMPARE(TreeOf(*Tree(form)), NewsGroup + SitesGroup);
    form.close();
    form.ShowNews();
    QVERIFY(UpdateButton(form)->isEnabled());
    QCOMPARE(FServer->Requests().size(), 2);
}

void TestNewsWindow::silentServerUpdateKeepsPaintingAndRunsOnce() {
    FServer->SetBehaviour(TTestHttpServer::TBehaviour::Silent);
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* timer = form.findChild<QTimer*>("tmrNewsUpdate");
    auto* tree = Tree(form);
    // The five-minute timer, made fast, fires again and again meanwhile; it
    // stops when the update ends (the status line clears), or its next tick
    // could start another before the end is seen.
    timer->setInterval(50);
    connect(form.findChild<QStatusBar*>("StatusBar"), &QStatusBar::messageChanged, timer,
            [timer](const QString& Message) {
                if (Message.isEmpty())
                    timer->stop();
            });

    TPaintCounter painted;
    tree->viewport()->installEventFilter(&painted);
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, tree->viewport(), qOverload<>(&QWidget::update));
    repaint.start(50);
    QString statusDuring;
    bool buttonEnabledDuring = true;
    QTimer::singleShot(500, this, [&] {
        statusDuring = StatusText(form);
        buttonEnabledDuring = UpdateButton(form)->isEnabled();
    });

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(UpdateButton(form), Qt::LeftButton);
    // The click returns at once: nothing waits inside it.
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(AwaitUpdate(form));
    const auto elapsed = clock.elapsed();
    timer->stop();
    repaint.stop();

    QCOMPARE(statusDuring, "Connecting to Orvanta Server");
    QVERIFY(!buttonEnabledDuring);
    // One bound for the update: the directory is not asked once it has passed.
    QVERIFY2(elapsed < RequestBoundMs, qPrintable(QString::number(elapsed)));
    QVERIFY2(painted.Paints >= 20, qPrintable(QString::number(painted.Paints)));
    QCOMPARE(FServer->Connections(), 1);
    QCOMPARE(TreeOf(*tree), BusyTree); // there, taking connections, not answering
    QVERIFY(StatusText(form).isEmpty());
}

void TestNewsWindow::slowServerGivesBothLists() {
    // Each reply comes late but within its own request's bound (a slow
    // link): the directory request gets a bound of its own, not what the
    // news request left of one.
    FServer->SetDelay(NewsRequestTimeoutMs * 3 / 5);
    FServer->SetResponse(NewsPath, NewsReply);
    FServer->SetResponse(SitesPath, SitesReply);
    TfrmNews form;
    form.show();
    QVERIFY(ClickUpdate(form));
    QCOMPARE(TreeOf(*Tree(form)), NewsGroup + SitesGroup);
}

void TestNewsWindow::modalDialogDoesNotHoldTheUpdate() {
    // A dialog opened from the tray while the requests run has an event
    // loop of its own: the update ends on time inside it, and the window is
    // filled and takes clicks before the dialog closes.
    FServer->SetDelay(300);
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QElapsedTimer clock;
    qint64 filledAfterMs = -1;
    bool enabledInside = false;
    QTimer::singleShot(50, this, [&] {
        QDialog dialog;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &dialog, [&] {
            if (filledAfterMs < 0 && UpdateButton(form)->isEnabled()) {
                filledAfterMs = clock.elapsed();
                enabledInside = Tree(form)->isEnabled();
            }
            if (filledAfterMs >= 0 || clock.elapsed() > 3 * RequestBoundMs)
                dialog.reject();
        });
        watch.start(10);
        dialog.exec();
    });
    clock.start();
    QTest::mouseClick(UpdateButton(form), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(filledAfterMs >= 0 || clock.elapsed() > 3 * RequestBoundMs,
                             4 * RequestBoundMs);
    QVERIFY2(filledAfterMs >= 0 && filledAfterMs < 2 * RequestBoundMs,
             qPrintable(QString::number(filledAfterMs)));
    QVERIFY(enabledInside);
    QVERIFY(StatusText(form).isEmpty());
    QCOMPARE(TreeOf(*Tree(form)), NewsGroup + SitesGroup);
}

void TestNewsWindow::clicksOpenTheSelectedNode() {
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(ClickUpdate(form));
    auto* tree = Tree(form);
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
                                   "http://s.test/dir#moon "}));

    // Empty space below the nodes: the selected node opens again.
    FOpened.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 3));
    QCOMPARE(FOpened, QStringList{"http://s.test/dir#moon "});

    // A double-click opens its node once; Enter opens the selected node,
    // also the keypad's.
    FOpened.clear();
    // Through the window, as the desktop sends it: press, release, and a
    // second press that the toolkit turns into the double-click, release.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                       viewport->mapTo(&form, tree->visualItemRect(news->child(0)).center()));
    tree->setCurrentItem(sites);
    QTest::keyClick(tree, Qt::Key_Return);
    tree->setCurrentItem(news);
    QTest::keyClick(tree, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(FOpened, (QStringList{"http://n.test/5", "http://s.test/dir", "http://n.test/news"}));

    // The failure node carries tag 0: nothing opens.
    FOpened.clear();
    qputenv(NewsServerVariable,
            QStringLiteral("127.0.0.1:%1").arg(TTestHttpServer::ClosedPort()).toLatin1());
    QVERIFY(ClickUpdate(form));
    QCOMPARE(tree->topLevelItem(0)->text(0), "Internet connection unavailable");
    click(tree->topLevelItem(0));
    QVERIFY(FOpened.isEmpty());
}

// Someone reading the tree by keyboard keeps the keyboard and the node they
// were on through the five-minute update, which takes the tree out of reach
// while it runs.
void TestNewsWindow::updateKeepsTheReadersPlace() {
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(ClickUpdate(form));
    auto* tree = Tree(form);
    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(1)->child(1));
    QCOMPARE(tree->currentItem()->text(0), "Calendars");

    auto* timer = form.findChild<QTimer*>("tmrNewsUpdate");
    auto* box = form.findChild<QCheckBox*>("chkStartUp");
    const auto update = [&] {
        timer->start(0);
        QTRY_VERIFY(!tree->isEnabled());
        timer->start(300000);
        // Meanwhile the keyboard waits where a Space meant for the tree
        // changes no setting (the start-up box took it before).
        QCOMPARE(qApp->focusWidget(), form.findChild<QStatusBar*>("StatusBar"));
        auto const ticked = box->isChecked();
        QTest::keyClick(qApp->focusWidget(), Qt::Key_Space);
        QCOMPARE(box->isChecked(), ticked);
        QVERIFY(AwaitUpdate(form));
    };
    update();
    QCOMPARE(qApp->focusWidget(), tree);
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem()->text(0), "Calendars");
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->currentItem()});

    // A node no longer listed leaves none current; the keyboard still
    // comes back.
    FServer->SetResponse(SitesPath,
                         TTestHttpServer::Response(200, Marker + "\r\nhttp://s.test/dir\r\n"
                                                                 "moon <|> Moon \r\n"));
    update();
    QCOMPARE(qApp->focusWidget(), tree);
    QVERIFY(tree->selectedItems().isEmpty());
}

void TestNewsWindow::updateTakesNoClicksUntilBothListsAreIn() {
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(ClickUpdate(form));
    auto* tree = Tree(form);
    QVERIFY(tree->isEnabled());

    // The next update: new news at once, the directory never.
    FServer->SetResponse(
        NewsPath, TTestHttpServer::Response(200, Marker + "\r\nhttp://n.test/new\r\n"
                                                          "7<|>http://n.test/7<|>Seven\r\n"));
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
    QVERIFY(ClickUpdate(form));

    QVERIFY2(FOpened.isEmpty(), qPrintable(FOpened.join(", ")));
    QVERIFY(!enabledDuring);
    QCOMPARE(nodesDuring, (QStringList{"Project News", "Five"})); // the old tree until the end
    QVERIFY(tree->isEnabled());
    QCOMPARE(TreeOf(*tree), BusyTree);
}

void TestNewsWindow::replyAddressesOfOtherSchemesOpenNothing() {
    FServer->SetResponse(
        NewsPath, TTestHttpServer::Response(200, Marker + "\r\nfile:///etc/passwd\r\n"
                                                          "1<|>file:///etc/passwd<|>Passwords\r\n"
                                                          "2<|>/usr/bin/xterm<|>Terminal\r\n"));
    FServer->SetResponse(SitesPath, TTestHttpServer::Response(
                                        200, Marker + "\r\nfile:///etc/\r\npasswd<|>Passwd\r\n"));
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(ClickUpdate(form));
    auto* tree = Tree(form);
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
    QVERIFY2(FOpened.isEmpty(), qPrintable(FOpened.join(", ")));
}

void TestNewsWindow::startUpShowsOnlyWhenReachable() {
    {
        TfrmNews form;
        const auto closed = TTestHttpServer::ClosedPort();
        qputenv(NewsServerVariable, QStringLiteral("127.0.0.1:%1").arg(closed).toLatin1());
        form.ShowNewsAtStartUp();
        QTest::qWait(500); // a refused connection ends the check at once
        QVERIFY(!form.isVisible());
        QCOMPARE(Tree(form)->topLevelItemCount(), 0);
    }
    TfrmNews form;
    qputenv(NewsServerVariable, FServer->HostAndPort().toLatin1());
    form.ShowNewsAtStartUp();
    QVERIFY(!form.isVisible()); // the check does not wait inside the call
    QTRY_VERIFY(form.isVisible());
    QVERIFY(AwaitUpdate(form));
    // The probe, then the update.
    QCOMPARE(FServer->Requests(), (QList<QByteArray>{SitesPath, NewsPath + "?N=3", SitesPath}));
    QCOMPARE(Tree(form)->topLevelItemCount(), 2);
    // Shown while its update ran, when only the start-up box took the
    // keyboard: the keyboard is the news's afterwards, so that a stray Space
    // changes no setting.
    QTRY_COMPARE(form.focusWidget(), Tree(form));

    // Opened by the user while the check waits, and closed: the check's
    // answer leaves it closed.
    TfrmNews closedMeanwhile;
    FServer->SetDelay(300);
    closedMeanwhile.ShowNewsAtStartUp();
    closedMeanwhile.ShowNews();
    QVERIFY(closedMeanwhile.close());
    QTest::qWait(1200); // the probe's answer comes after 300 ms
    QVERIFY(!closedMeanwhile.isVisible());
}

void TestNewsWindow::startUpCheckAndUpdateClickRunOneUpdate() {
    // The news request of the click never answers, so its update still runs
    // when the start-up check's probe comes back: the check only shows the
    // window, and the click's update is the only one.
    FServer->SetSilent(NewsPath);
    TfrmNews form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ShowNewsAtStartUp();
    QTest::mouseClick(UpdateButton(form), Qt::LeftButton);
    form.ShowNewsAtStartUp(); // a second check while the first waits adds nothing
    QVERIFY(AwaitUpdate(form));
    QTest::qWait(300);
    // The probe and the news request start together, in either order; the
    // news request takes the update's whole bound, so the directory is not
    // asked.
    auto requests = FServer->Requests();
    std::sort(requests.begin(), requests.end());
    QCOMPARE(requests, (QList<QByteArray>{SitesPath, NewsPath + "?N=3"}));
    QVERIFY(form.isVisible());
    QVERIFY(UpdateButton(form)->isEnabled());
}

void TestNewsWindow::refusedRequestSaysWhyInTheStatusBar() {
    // A news server elsewhere, through a proxy whose user name cannot be sent.
    qputenv(NewsServerVariable, "news.test:8080");
    qputenv("http_proxy", "http://a%3Ab:c@" + FServer->HostAndPort().toLatin1());
    TfrmNews form;
    form.show();
    QVERIFY(ClickUpdate(form));
    QCOMPARE(StatusText(form),
             "Not sent: the proxy user name contains \":\", which HTTP cannot pass on");
    QCOMPARE(TreeOf(*Tree(form)), NoConnectionTree);
    QCOMPARE(FServer->Connections(), 0);
    // Once the set-up is mended, the next update clears it.
    qunsetenv("http_proxy");
    qputenv(NewsServerVariable, FServer->HostAndPort().toLatin1());
    QVERIFY(ClickUpdate(form));
    QVERIFY(StatusText(form).isEmpty());
}

void TestNewsWindow::schemeAndHotTrackColour() {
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
