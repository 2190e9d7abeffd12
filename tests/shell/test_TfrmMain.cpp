#include "ConfigFolder.h"
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "core/SettingsFile.h"
#include "core/StartupEntry.h"
#include "news/TfrmNews.h"
#include "platform/Fonts.h"
#include "platform/Tray.h"
#include "settings/Settings.h"
#include "shell/Application.h"
#include "shell/Forms.h"
#include "shell/TfrmMain.h"
#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// What the message dialog was asked to show, answered without a person.
struct TShownMessage {
    QString Heading;
    QString Text;
};

QDateTime At(int Year, int Month, int Day) {
    return QDateTime(QDate(Year, Month, Day), QTime(12, 0));
}

} // namespace

class TestTfrmMain : public QObject {
    Q_OBJECT
private slots:
    void init() {
        config = std::make_unique<TConfigFolder>();
        config->Use();
        // No news server is asked: news at start-up off; where a start with
        // no settings file turns it on, the server refuses at once.
        config->WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n");
        qputenv("MOONLEAF_NEWS_SERVER", "127.0.0.1:1");
        SetClockSource([] { return At(2024, 3, 20); });
        SetSystemTrayAvailableSource([] { return true; });
        shown.clear();
        SetMsgDlgHook([this](TfrmMsgDlg& Dialog) {
            shown.push_back({Dialog.findChild<QLabel*>(QStringLiteral("lblHeading"))->text(),
                             Dialog.findChild<QLabel*>(QStringLiteral("lblMessage"))->text()});
            return answer;
        });
        answer = mrOk;
    }
    void cleanup() {
        main.reset();
        news.reset();
        SetMsgDlgHook({});
        SetClockSource({});
        SetSystemTrayAvailableSource({});
    }

    void goShowsTheChosenMonth() {
        Create();
        main->cbxMonth->setCurrentIndex(5);
        main->spnYear->setValue(2030);
        QTest::mouseClick(main->K9VButton1, Qt::LeftButton);
        QCOMPARE(main->Lunex->Year(), 2030);
        QCOMPARE(main->Lunex->Month(), 6);
        // With no month chosen, Go does nothing.
        main->cbxMonth->setCurrentIndex(-1);
        main->spnYear->setValue(2040);
        QTest::mouseClick(main->K9VButton1, Qt::LeftButton);
        QCOMPARE(main->Lunex->Year(), 2030);
        QCOMPARE(main->Lunex->Month(), 6);
    }

    void typedYearIsBroughtIntoRange() {
        Create();
        main->cbxMonth->setCurrentIndex(0);
        main->spnYear->setFocus();
        main->spnYear->selectAll();
        QTest::keyClicks(main->spnYear, QStringLiteral("1700"));
        QTest::mouseClick(main->K9VButton1, Qt::LeftButton);
        QCOMPARE(main->spnYear->value(), 1800);
        QCOMPARE(main->Lunex->Year(), 1800);
        QVERIFY(shown.empty()); // no refusal: the year was corrected first
        // Return in the year runs Go, as a user typing a year expects.
        main->spnYear->selectAll();
        QTest::keyClicks(main->spnYear, QStringLiteral("2030"));
        QTest::keyClick(main->spnYear, Qt::Key_Return);
        QCOMPARE(main->Lunex->Year(), 2030);
    }

    // March 2024 starts on a Friday: (0, 1) is blank, 5 March (25 Sha'ban)
    // stands at (2, 2), 11 March (1 Ramadhan) at (1, 3).
    void descriptionLine_data() {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("description");
        QTest::newRow("blank cell") << QPoint(0, 1) << QString();
        QTest::newRow("holy day: its description alone")
            << QPoint(1, 3) << QStringLiteral("Beginning of Ramadhan - First day of Fasting.");
        QTest::newRow("ordinary day: both dates")
            << QPoint(2, 2) << QStringLiteral("25th Sha'ban, 1445 A.H. = 5th March, 2024 C.E.");
    }
    void descriptionLine() {
        QFETCH(QPoint, cell);
        QFETCH(QString, description);
        Create();
        main->lblDescr->setText(QStringLiteral("stale"));
        Click(cell);
        QCOMPARE(main->lblDescr->text(), description);
    }

    // The keys report the day they choose as a click does, also on a page
    // that has not been painted yet.
    void descriptionFollowsTheKeys() {
        Create(); // 20 March 2024 chosen
        auto* grid = main->Lunex->grdMain;
        QTest::keyClick(grid, Qt::Key_Down); // 27 March, 17 Ramadhan: a holy day
        QCOMPARE(main->lblDescr->text(), QStringLiteral("Ramadhan - Nazul Al-Qur'an."));
        QTest::keyClick(grid, Qt::Key_PageUp);
        QCOMPARE(main->lblDescr->text(),
                 QStringLiteral("18th Sha'ban, 1445 A.H. = 27th February, 2024 C.E."));
        QTest::keyClick(grid, Qt::Key_Home);
        QCOMPARE(main->lblDescr->text(),
                 QStringLiteral("10th Ramadhan, 1445 A.H. = 20th March, 2024 C.E."));
    }

    void descriptionEmptiesAfterTodayAndPreferences() {
        Create();
        Click({2, 2});
        QVERIFY(!main->lblDescr->text().isEmpty());
        QTest::mouseClick(main->K9VButton2, Qt::LeftButton);
        QCOMPARE(main->lblDescr->text(), QString());
        QCOMPARE(main->Lunex->Month(), 3);

        Click({2, 2});
        QVERIFY(!main->lblDescr->text().isEmpty());
        main->ApplyPreferences(Settings);
        QCOMPARE(main->lblDescr->text(), QString());
    }

    void preferencesReachTheCalendar() {
        Create();
        auto s = Settings;
        s.HijriOffSet = 1;
        main->ApplyPreferences(s);
        QCOMPARE(main->Lunex->HijriOffSet(), 1);
        Click({2, 2});
        QCOMPARE(main->lblDescr->text(),
                 QStringLiteral("26th Sha'ban, 1445 A.H. = 5th March, 2024 C.E."));
    }

    void showingResetsMonthListAndYear() {
        Create();
        main->cbxMonth->setCurrentIndex(7);
        main->spnYear->setValue(2100);
        main->Lunex->ShowMonth(2100, 8);
        main->hide();
        main->show();
        QCOMPARE(main->cbxMonth->currentIndex(), 0);
        QCOMPARE(main->spnYear->value(), 2024);
        QCOMPARE(main->lblMoonleaf->text(), QStringLiteral("MOONLEAF v1.4"));
        QCOMPARE(main->Lunex->Year(), 2100); // the calendar keeps its page
    }

    // Start at login (Maximise, on by default) starts in the tray. With no
    // tray yet, a start at login waits for one; a first start (no settings
    // file) was started by hand and shows at once.
    void startsHiddenWhenStartingAtLogin_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("at login, tray: in the tray")
            << QByteArray("[General]\nNewsOnStart=0\n") << true << false << false;
        QTest::newRow("Maximise=0: shown")
            << QByteArray("[General]\nMaximise=0\nNewsOnStart=0\n") << true << true << false;
        QTest::newRow("at login, no tray yet: waits for one, hidden")
            << QByteArray("[General]\nNewsOnStart=0\n") << false << false << true;
        QTest::newRow("first start, tray: in the tray") << QByteArray() << true << false << false;
        QTest::newRow("first start, no tray: shown at once")
            << QByteArray() << false << true << false;
    }
    void startsHiddenWhenStartingAtLogin() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, tray);
        QFETCH(bool, visible);
        QFETCH(bool, waiting);
        QFile::remove(config->SettingsPath());
        if (!ini.isEmpty())
            config->WriteSettings(ini);
        SetSystemTrayAvailableSource([=] { return tray; });
        Create(false);
        QCOMPARE(main->isVisible(), visible);
        QCOMPARE(main->WaitingForTray(), waiting);
    }

    // Neither icon is drawn by the first paint, so their pictures are read
    // after it; a window that starts hidden has nothing to paint first. The
    // tray icon carries the window's pictures. In another language too, whose
    // change of language comes before the first paint and renews the tip.
    void iconsComeAfterTheFirstPaint_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("English") << QByteArray();
        QTest::newRow("Arabic") << QByteArray("[Language]\nLanguage=ar\n");
    }
    void iconsComeAfterTheFirstPaint() {
        QFETCH(QByteArray, language);
        config->WriteSettings("[General]\nMaximise=0\nNewsOnStart=0\n" + language);
        QApplication::setWindowIcon(QIcon());
        news = std::make_unique<TfrmNews>();
        main = std::make_unique<TfrmMain>(news.get(), CalendarInForce);
        QVERIFY(main->isVisible());
        bool iconsAtPaint = true;
        connect(main.get(), &TfrmMain::FirstPainted, main.get(), [&] {
            iconsAtPaint = main->testAttribute(Qt::WA_SetWindowIcon) || main->TrayIcon;
        });
        QTRY_VERIFY(main->Painted());
        QVERIFY(!iconsAtPaint);
        QTRY_VERIFY(main->TrayIcon);
        QCOMPARE(main->windowIcon().availableSizes().size(), 6);
        QCOMPARE(main->TrayIcon->icon().availableSizes(), main->windowIcon().availableSizes());
        QVERIFY(main->TrayIcon->isVisible());
        // The windows without an owner, a message box among them.
        QCOMPARE(QApplication::windowIcon().availableSizes(), main->windowIcon().availableSizes());

        // Hidden, the tray icon is there before a start-up warning waits
        // for its answer, and the warning bears the program's icon.
        main.reset();
        QApplication::setWindowIcon(QIcon());
        config->WriteSettings("[General]\nMaximise=1\nNewsOnStart=0\n" + language);
        bool trayAtWarning = false;
        int warningIconSizes = 0;
        SetMsgDlgHook([&](TfrmMsgDlg& Dialog) {
            trayAtWarning = frmMain && frmMain->TrayIcon && frmMain->TrayIcon->isVisible();
            warningIconSizes = int(Dialog.windowIcon().availableSizes().size());
            return mrOk;
        });
        SetFontFamiliesSource([] { return QStringList{"MS Sans Serif"}; });
        Create(false);
        SetFontFamiliesSource({});
        QVERIFY(!main->isVisible());
        QVERIFY(trayAtWarning);
        QCOMPARE(warningIconSizes, 6);
    }

    // Whether a tray exists is asked at each use: a tray that comes during
    // the wait at login keeps the window hidden; one that goes away while
    // the window is hidden starts the wait again; closing hides only while
    // a tray exists at that moment.
    void trayDecidedAtEachUse() {
        config->WriteSettings("[General]\nMaximise=1\nNewsOnStart=0\n");
        bool tray = false;
        SetSystemTrayAvailableSource([&] { return tray; });
        Create(false);
        QVERIFY(main->WaitingForTray());
        tray = true;
        QTRY_VERIFY(!main->WaitingForTray());
        QVERIFY(!main->isVisible());

        tray = false;
        QTRY_VERIFY(main->WaitingForTray());
        QVERIFY(!main->isVisible());
        tray = true;
        QTRY_VERIFY(!main->WaitingForTray());

        main->show();
        QVERIFY(!RunUntilQuit([this] { main->pmnuClose->trigger(); }));
        QVERIFY(!main->isVisible()); // hidden to the tray
        main->show();
        tray = false;
        QVERIFY(RunUntilQuit([this] { main->pmnuClose->trigger(); })); // nowhere to hide
        SetSystemTrayAvailableSource({});
    }

    // The first start in the tray says where the calendar went, once: not
    // again at a later start that has still saved nothing, nor at a start
    // with a settings file; a start from the menu shows the calendar
    // instead, whatever the settings ask.
    void firstRunNotice_data() {
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<bool>("startedBefore");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("told");
        QTest::newRow("first start: told") << false << false << false << true;
        QTest::newRow("second start, nothing saved: quiet") << false << true << false << false;
        QTest::newRow("settings saved before: quiet") << true << false << false << false;
        QTest::newRow("first start from the menu: shown") << false << false << true << false;
        QTest::newRow("start at login from the menu: shown") << true << false << true << false;
    }
    void firstRunNotice() {
        QFETCH(bool, settingsFile);
        QFETCH(bool, startedBefore);
        QFETCH(bool, fromMenu);
        QFETCH(bool, told);
        QFile::remove(config->SettingsPath());
        if (settingsFile)
            config->WriteSettings("[General]\nMaximise=1\nNewsOnStart=1\n");
        if (startedBefore) {
            Create(false);
            QSignalSpy first(main.get(), &TfrmMain::FirstRunNoticeShown);
            QVERIFY(first.wait(2000));
            main.reset();
        }
        SetShowRequestedAtStart(fromMenu);
        Create(false);
        SetShowRequestedAtStart(false);
        QSignalSpy notice(main.get(), &TfrmMain::FirstRunNoticeShown);
        QCOMPARE(notice.wait(2000), told);
        QCOMPARE(main->isVisible(), fromMenu);
        QCOMPARE(QFile::exists(config->SettingsPath()), settingsFile);
    }

    void closeHidesOrEnds_data() {
        QTest::addColumn<bool>("maximise");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("ends");
        QTest::newRow("start at login: hides to the tray") << true << true << false;
        QTest::newRow("not at login: ends") << false << true << true;
        QTest::newRow("no tray: ends whatever the setting") << true << false << true;
    }
    void closeHidesOrEnds() {
        QFETCH(bool, maximise);
        QFETCH(bool, tray);
        QFETCH(bool, ends);
        config->WriteSettings(maximise ? "[General]\nMaximise=1\nNewsOnStart=0\n"
                                       : "[General]\nMaximise=0\nNewsOnStart=0\n");
        SetSystemTrayAvailableSource([=] { return tray; });
        Create();
        main->show();
        QCOMPARE(RunUntilQuit([this] { main->pmnuClose->trigger(); }), ends);
        QVERIFY(!main->isVisible());
    }

    void logOffQuestion_data() {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("Yes ends the program") << mrYes << true;
        QTest::newRow("No refuses the log-off") << mrNo << false;
        QTest::newRow("close box refuses too") << mrCancel << false;
    }
    void logOffQuestion() {
        QFETCH(int, reply);
        QFETCH(bool, goesOn);
        Create();
        answer = reply;
        bool result = false;
        QCOMPARE(RunUntilQuit([&] { result = main->QueryEndSession(); }), goesOn);
        QCOMPARE(result, goesOn);
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].Heading, QStringLiteral("Windows Log off/Shutdown"));
        QCOMPARE(shown[0].Text,
                 QStringLiteral(
                     "Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?"));
    }

    // A refusal thrown while an event is handled reaches the error report
    // through the application object, and the program goes on.
    void exceptionInAHandlerIsReportedAndTheProgramGoesOn() {
        Create();
        TMoonleafApplication::SetExceptionHandler(
            [this](const QString& Message) { main->AppEventsException(Message); });
        main->Lunex->ShowMonth(1800, 1);
        QTest::mouseClick(main->Lunex->btnPrev, Qt::LeftButton);
        QTRY_COMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].Heading, QStringLiteral("A Software Error has occured!"));
        QCOMPARE(
            shown[0].Text,
            QStringLiteral("The following Software error has occured: - \r\n\r\n\"Function not "
                           "supported. Date is pre 1800 C.E.!\"\r\n\r\n\r\n\r\nIf this problem "
                           "persists, please report it."));
        QTest::mouseClick(main->Lunex->btnNext, Qt::LeftButton);
        QTRY_COMPARE(main->Lunex->Month(), 2);
        TMoonleafApplication::SetExceptionHandler({});
    }

    // The check runs while the window is created: each required font that
    // is missing gives one warning, "MS Sans Serif" before "Verdana".
    void missingFontsAreReported_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("warned");
        QTest::newRow("both installed") << QStringList{"Verdana", "MS Sans Serif"} << QStringList{};
        QTest::newRow("Verdana missing") << QStringList{"MS Sans Serif"} << QStringList{"Verdana"};
        QTest::newRow("both missing") << QStringList{} << QStringList{"MS Sans Serif", "Verdana"};
    }
    void missingFontsAreReported() {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, warned);
        SetFontFamiliesSource([=] { return installed; });
        Create();
        SetFontFamiliesSource({});
        QCOMPARE(startupMessages.size(), size_t(warned.size()));
        for (int i = 0; i < warned.size(); ++i) {
            QCOMPARE(startupMessages[i].Heading, QStringLiteral("Required Font Missing"));
            QCOMPARE(startupMessages[i].Text,
                     QStringLiteral("The font named \"") + warned[i] +
                         QStringLiteral(
                             "\" which Moonleaf requires is missing.\r\n\r\nPlease install this "
                             "font, otherwise certain text may not appear correctly."));
        }
    }

    void trayTip_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("correction");
        QTest::addColumn<QString>("tip");
        QTest::newRow("ordinary day")
            << At(2024, 3, 5) << 0 << "25th Sha'ban, 1445 A.H.\r\n5th March, 2024 C.E.";
        QTest::newRow("correction -1") << At(2024, 3, 5) << -1
                                       << "24th Sha'ban, 1445 A.H.\r\n5th March, 2024 C.E.\r\n"
                                          "Hijri Date Adjusted by -1 day(s)";
        QTest::newRow("correction +2") << At(2024, 3, 5) << 2
                                       << "27th Sha'ban, 1445 A.H.\r\n5th March, 2024 C.E.\r\n"
                                          "Hijri Date Adjusted by 2 day(s)";
        QTest::newRow("1 Muharram") << At(2004, 2, 21) << 0
                                    << "1st Muharram, 1425 A.H.\r\n21st February, 2004 C.E.\r\n\r\n"
                                       "** Today is New Year";
        QTest::newRow("a night of 19..29 Ramadhan")
            << At(2024, 4, 4) << 0
            << "25th Ramadhan, 1445 A.H.\r\n4th April, 2024 C.E.\r\n\r\n"
               "** Today is Laylat-ul-Qadr";
        QTest::newRow("late evening is the same day")
            << QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)) << 0
            << "25th Sha'ban, 1445 A.H.\r\n5th March, 2024 C.E.";
    }
    void trayTip() {
        QFETCH(QDateTime, now);
        QFETCH(int, correction);
        QFETCH(QString, tip);
        Create();
        QCOMPARE(main->tmrHint->interval(), 2000);
        QVERIFY(main->tmrHint->isActive());
        SetClockSource([=] { return now; });
        Settings.HijriOffSet = correction;
        main->tmrHintTimer();
        QCOMPARE(main->TipText(), tip);
        QVERIFY(main->TipText().size() <= TfrmMain::TipLimit);
    }

    // The tray icon gets the tip's lines with line feeds alone: this
    // desktop's tips show a carriage return as a box.
    void trayIconTipBreaksLinesAtLineFeeds() {
        Create();
        QTRY_VERIFY(main->TrayIcon);
        SetClockSource([] { return At(2004, 2, 21); });
        Settings.HijriOffSet = 0;
        main->tmrHintTimer();
        QCOMPARE(main->TrayIcon->toolTip(),
                 QStringLiteral("1st Muharram, 1425 A.H.\n21st February, 2004 C.E.\n\n"
                                "** Today is New Year"));
    }

    void menusInTheirOrder() {
        Create();
        auto captions = [](QMenu* Menu) {
            QStringList list;
            for (auto* action : Menu->actions())
                list << (action->isSeparator() ? QStringLiteral("-") : action->text());
            return list;
        };
        QCOMPARE(captions(main->pmnuTaskBar),
                 (QStringList{"Show Calendar", "View Hijri Date", "-", "Options",
                              "Orvanta Direct (News)", "Exit Veruz Ididadoz"}));
        QCOMPARE(captions(main->File1), QStringList{"Close Moonleaf    "});
        QCOMPARE(captions(main->Tools1), QStringList{"View Hijri Date    "});
        QCOMPARE(captions(main->Options1), (QStringList{"Preferences", "Month Starts"}));
        QCOMPARE(captions(main->Help1),
                 (QStringList{"About Moonleaf    ", "-", "Orvanta Direct (News)"}));
        QCOMPARE(main->windowTitle(), QStringLiteral("Veruz Ididadoz"));
        QCOMPARE(main->centralWidget()->size(), QSize(422, 441));
        // One size, menu bar included: a window manager that honours the
        // limits neither cuts the description line off nor stretches it.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QCOMPARE(main->size(), main->minimumSize());
        QCOMPARE(main->height(), 441 + main->menuBar()->height());
    }

    // A changed flag is saved; the same flag, which the news window tells
    // at every close, writes nothing: no settings file, no login start.
    void newsStartUpFlagIsSaved() {
        QVERIFY(QFile::remove(config->SettingsPath())); // a fresh user's defaults
        Create();
        QVERIFY(!QFile::exists(config->SettingsPath()));
        emit news->OnStartUpChange(news.get(), Settings.NewsOnStart);
        QVERIFY(!QFile::exists(config->SettingsPath()));
        QVERIFY(!QFile::exists(StartupEntryPath(QString::fromLatin1(StartUpValueName))));
        auto const flipped = !Settings.NewsOnStart;
        emit news->OnStartUpChange(news.get(), flipped);
        QCOMPARE(Settings.NewsOnStart, flipped);
        QVERIFY(config->ReadSettings().contains(flipped ? "NewsOnStart=1" : "NewsOnStart=0"));
    }

private:
    void Create(bool Show = true) {
        news = std::make_unique<TfrmNews>();
        main = std::make_unique<TfrmMain>(news.get(), CalendarInForce);
        if (Show && !main->isVisible())
            main->show();
        if (main->isVisible())
            QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        startupMessages = std::exchange(shown, {});
    }

    // Paints the calendar (cells convert when first painted), then clicks.
    void Click(QPoint Cell) {
        auto* grid = main->Lunex->grdMain;
        grid->grab();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(Cell.x(), Cell.y()).center());
    }

    // Runs Action inside the event loop; true when it ended the program.
    static bool RunUntilQuit(const std::function<void()>& Action) {
        bool quit = true;
        QTimer start;
        start.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, Action);
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [&] {
            quit = false;
            QCoreApplication::quit();
        });
        start.start(0);
        deadline.start(500);
        QCoreApplication::exec();
        return quit;
    }

    std::unique_ptr<TConfigFolder> config;
    std::unique_ptr<TfrmNews> news;
    std::unique_ptr<TfrmMain> main;
    std::vector<TShownMessage> shown;
    std::vector<TShownMessage> startupMessages;
    int answer = mrOk;
};

int main(int argc, char** argv) {
    TMoonleafApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestTfrmMain test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_TfrmMain.moc"
