#include "ConfigFolder.h"
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "news/TfrmNews.h"
#include "platform/Tray.h"
#include "settings/Settings.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/Forms.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "widgets/DlgMsg.h"
#include "widgets/Schemes.h"
#include "widgets/TK9VButton.h"
#include "widgets/TepScheme.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/TepSchemeStore.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// The commands of the main menu and the tray menu, with every window of the
// program created as at start.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void init() {
        config = std::make_unique<TConfigFolder>();
        config->Use();
        config->WriteSettings(
            "[General]\nMaximise=0\nNewsOnStart=0\n[ColorScheme]\nColorScheme=0\n");
        SetClockSource([] { return QDateTime(QDate(2024, 3, 20), QTime(12, 0)); });
        SetSystemTrayAvailableSource([] { return true; });
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
        CreateForms();
        QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    }
    void cleanup() {
        DestroyForms();
        SetMsgDlgHook({});
        SetClockSource({});
        SetSystemTrayAvailableSource({});
    }

    // 1 Muharram 1215 is 24 May 1800: the calendar opens there with that
    // day current, and nothing is described until the user picks a day.
    void hijriMonthOpensItsFirstDay() {
        frmMain->lblDescr->setText(QStringLiteral("stale"));
        ChooseHijriMonth(frmMain->ViewcalendarHijriDate1, 1215, 0);
        QCOMPARE(frmMain->Lunex->Year(), 1800);
        QCOMPARE(frmMain->Lunex->Month(), 5);
        auto* grid = frmMain->Lunex->grdMain;
        grid->grab(); // cells take their dates when first painted
        QCOMPARE(frmMain->Lunex->Days(grid->Col(), grid->Row()).GDate, (TDatePack{24, 5, 1800}));
        QCOMPARE(frmMain->lblDescr->text(), QString());

        // Cancel afterwards leaves the calendar where it is.
        WhenShown(frmHijriSelectDlg,
                  [] { QTest::mouseClick(frmHijriSelectDlg->btnCancel, Qt::LeftButton); });
        frmMain->ViewcalendarHijriDate1->trigger();
        QCOMPARE(frmMain->Lunex->Year(), 1800);
        QCOMPARE(frmMain->Lunex->Month(), 5);
    }

    // A month whose first day no day converts to still opens the right page.
    void hijriMonthWithoutAFirstDay() {
        ChooseHijriMonth(frmMain->pmnuiViewHijriDate, 1475, 5);
        QCOMPARE(frmMain->Lunex->Year(), 2053);
        QCOMPARE(frmMain->Lunex->Month(), 1);
    }

    // The tray's commands show the hidden main window before their dialog.
    void trayCommandsShowTheWindowFirst() {
        frmMain->hide();
        bool mainShownFirst = false;
        WhenShown(frmPrefsDlg, [&] {
            mainShownFirst = frmMain->isVisible();
            QTest::mouseClick(frmPrefsDlg->btnCancel, Qt::LeftButton);
        });
        frmMain->pmnuiOptions->trigger();
        QVERIFY(mainShownFirst);
    }

    // A swatch previews on the main window and the news window at once;
    // Cancel brings the stored scheme back on both.
    void schemePreviewAndCancel() {
        auto const green = SchemePicture(siGreen).cacheKey();
        auto const purple = SchemePicture(siPurple).cacheKey();
        auto* newsStrip = frmNews->Window()->findChild<TepSchemePanel*>(QStringLiteral("spnlName"));
        QVERIFY(newsStrip);
        QCOMPARE(newsStrip->Scheme(), frmMain->Scheme);
        qint64 previewed = 0;
        WhenShown(frmPrefsDlg, [&] {
            QTest::mouseClick(frmPrefsDlg->Shape6, Qt::LeftButton);
            previewed = frmMain->SchemeStore->WallPaper().cacheKey();
            QTest::mouseClick(frmPrefsDlg->btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(frmMain->btnOptions, Qt::LeftButton);
        QCOMPARE(previewed, purple);
        QCOMPARE(frmMain->SchemeStore->WallPaper().cacheKey(), green);
        QCOMPARE(Settings.ColorScheme, uint8_t(siGreen));
    }

    // OK stores, saves and applies: the calendar converts with the new
    // correction at once, the tray tip at its next tick.
    void correctionTakesEffectOnOk() {
        WhenShown(frmPrefsDlg, [] {
            QTest::keyClick(frmPrefsDlg->cbxHijriOffSet, Qt::Key_Home); // the user picks "-2 Days"
            QCOMPARE(frmPrefsDlg->cbxHijriOffSet->currentText(), QStringLiteral("-2 Days"));
            QTest::mouseClick(frmPrefsDlg->btnOK, Qt::LeftButton);
        });
        frmMain->Preferences1->trigger();
        QCOMPARE(Settings.HijriOffSet, -2);
        QCOMPARE(frmMain->Lunex->HijriOffSet(), -2);
        QVERIFY(config->ReadSettings().contains("HijriOffSet=-2"));
        frmMain->tmrHintTimer();
        QVERIFY(frmMain->TipText().endsWith(QStringLiteral("Hijri Date Adjusted by -2 day(s)")));
    }

    void aboutOpensAndCloses() {
        QString caption;
        WhenShown(frmAboutDlg, [&] {
            caption = frmAboutDlg->windowTitle();
            frmAboutDlg->accept();
        });
        frmMain->mnuAbout->trigger();
        QCOMPARE(caption, QStringLiteral("Moonleaf Islamic Calendar  - Version 1.4"));
    }

    // A command given before the start made the dialogs (while the start-up
    // news check turns the event loop, the calendar may already be on the
    // screen) makes the dialog it needs on first use.
    void commandsBeforeTheDialogsExist_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Help > About") << "mnuAbout"
                                      << "frmAboutDlg";
        QTest::newRow("Tools > View Hijri Date") << "ViewcalendarHijriDate1"
                                                 << "frmHijriSelectDlg";
        QTest::newRow("Options > Preferences") << "Preferences1"
                                               << "frmPrefsDlg";
        QTest::newRow("tray > Options") << "pmnuiOptions"
                                        << "frmPrefsDlg";
    }
    void commandsBeforeTheDialogsExist() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        DestroyForms();
        CreateMainForms();
        QVERIFY(!frmAboutDlg && !frmHijriSelectDlg && !frmWaitDlg && !frmPrefsDlg);
        QString shown;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = modal->objectName();
                modal->reject();
            }
        });
        poll.start(10);
        frmMain->findChild<QAction*>(command)->trigger();
        QCOMPARE(shown, dialog);
    }

    void newsCommandsShowTheNewsWindow() {
        frmMain->OrvantaDirectNews2->trigger();
        QVERIFY(frmNews->Window()->isVisible());
        frmNews->Window()->hide();
        frmMain->OrvantaDirectNews1->trigger();
        QVERIFY(frmNews->Window()->isVisible());
        frmNews->Window()->hide();
    }

private:
    // Picks a Hijri year and month (0 = Muharram) in the dialog that Command
    // opens, as the user does, and presses OK.
    static void ChooseHijriMonth(QAction* Command, int Year, int MonthIndex) {
        WhenShown(frmHijriSelectDlg, [=] {
            frmHijriSelectDlg->spnYear->setValue(Year);
            frmHijriSelectDlg->cbxMonth->setCurrentIndex(MonthIndex);
            QTest::mouseClick(frmHijriSelectDlg->btnOK, Qt::LeftButton);
        });
        Command->trigger();
    }

    // Runs Action once Window is shown (a modal dialog blocks the caller).
    static void WhenShown(QWidget* Window, std::function<void()> Action) {
        auto* poll = new QTimer(Window);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, Window, [=] {
            if (!Window->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            Action();
        });
        poll->start();
    }

    std::unique_ptr<TConfigFolder> config;
};

int main(int argc, char** argv) {
    TMoonleafApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_Commands.moc"
