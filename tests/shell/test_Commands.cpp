#include "ConfigFolder.h"
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "engine/DatePack.h"
#include "engine/MonthTable.h"
#include "news/TfrmNews.h"
#include "platform/Tray.h"
#include "settings/Settings.h"
#include "settings/TCalendarPrefsPage.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/AnnouncedStarts.h"
#include "shell/Application.h"
#include "shell/Forms.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmMonthStartsDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/Schemes.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VURLLabel.h"
#include "widgets/TepScheme.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/TepSchemeStore.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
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

    // A method chosen on the Calendar page of More... reaches the grid on
    // OK: 28 February 2025 is 1 Ramadhan 1446 by the calculated method and
    // 29 Sha'ban by Umm al-Qura (at column 5, week row 5 of its page).
    void methodChoiceReachesTheGrid() {
        frmMain->Lunex->ShowMonth(2025, 2);
        QVERIFY(frmMain->Lunex->DayCellName(5, 5).contains("1 Ramadhan 1446"));
        CreateDialogs();
        auto* more = frmPrefsDlg->MorePreferences();
        WhenShown(more, [more] {
            auto* page = more->findChild<TCalendarPrefsPage*>();
            page->cbxMethod->setCurrentIndex(page->cbxMethod->findText("Umm al-Qura"));
            QTest::mouseClick(more->btnOK, Qt::LeftButton);
        });
        WhenShown(frmPrefsDlg, [] {
            QTest::mouseClick(frmPrefsDlg->btnMore, Qt::LeftButton);
            QTest::mouseClick(frmPrefsDlg->btnOK, Qt::LeftButton);
        });
        frmMain->Preferences1->trigger();
        QCOMPARE(Settings.Calendar.Method, TCalculationMethod::UmmAlQura);
        QVERIFY(config->ReadSettings().contains("[Calendar]\nMethod=umm-al-qura\n"));
        frmMain->Lunex->ShowMonth(2025, 2);
        QVERIFY(frmMain->Lunex->DayCellName(5, 5).contains("29 Sha'ban 1446"));
    }

    // Options, Month Starts: a start that can stand is listed, saved and
    // shown by the grid at once; one that cannot is refused with the
    // engine's reason; Remove takes one back.
    void monthStartsList() {
        QStringList messages;
        SetMsgDlgHook([&](TfrmMsgDlg& Message) {
            messages << Message.findChild<QLabel*>("lblHeading")->text() + ": " +
                            Message.findChild<QLabel*>("lblMessage")->text();
            return mrOk;
        });
        WhenModal<TfrmMonthStartsDlg>([&](TfrmMonthStartsDlg* dialog) {
            dialog->cbxMonth->setCurrentIndex(8); // Ramadhan
            dialog->spnYear->setValue(1445);
            dialog->edtFirstDay->setDate(QDate(2024, 3, 12));
            QVERIFY(dialog->btnSetClick());
            QCOMPARE(dialog->lstStarts->topLevelItemCount(), 1);
            QCOMPARE(dialog->lstStarts->topLevelItem(0)->text(1), QString("12th March, 2024 C.E."));
            dialog->edtFirstDay->setDate(QDate(2024, 3, 18));
            QVERIFY(!dialog->btnSetClick());
            QCOMPARE(dialog->lstStarts->topLevelItem(0)->text(1), QString("12th March, 2024 C.E."));
            // Alt+S with a day typed half-way: read as the field reads it
            // (the 1st, refused), not the date shown before it (the 12th).
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            dialog->edtFirstDay->setDate(QDate(2024, 3, 12));
            dialog->edtFirstDay->setFocus();
            dialog->edtFirstDay->selectAll();
            QTest::keyClicks(dialog->edtFirstDay, QStringLiteral("2024-03-1"));
            QTest::keyClick(dialog->edtFirstDay, Qt::Key_S, Qt::AltModifier);
            QTRY_COMPARE(messages.size(), 2); // a mnemonic clicks a moment later
            QCOMPARE(dialog->edtFirstDay->date(), QDate(2024, 3, 1));
            // Return in the date presses Set as well.
            QTest::keyClick(dialog->edtFirstDay, Qt::Key_Return);
            QCOMPARE(messages.size(), 3);
            QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
        });
        frmMain->MonthStarts1->trigger();
        QVERIFY(config->ReadSettings().contains("[MonthStarts]\n1445-09=2024-03-12\n"));
        QCOMPARE(messages.size(), 3);
        QVERIFY2(messages.at(0).startsWith("Month Start Not Recorded: Ramadhan 1445 begins on "
                                           "2024-03-11 by the Calculated method") &&
                     messages.at(0).contains("at most 3 days, not 7"),
                 qPrintable(messages.at(0)));
        QVERIFY2(messages.at(1).contains("at most 3 days, not 10"), qPrintable(messages.at(1)));
        QCOMPARE(messages.at(2), messages.at(1));
        // The grid: 12 March 2024 is now 1 Ramadhan, 11 March 30 Sha'ban.
        frmMain->Lunex->ShowMonth(2024, 3);
        QVERIFY(frmMain->Lunex->DayCellName(2, 3).contains("1 Ramadhan 1445"));
        QVERIFY(frmMain->Lunex->DayCellName(1, 3).contains("30 Sha'ban 1445"));

        WhenModal<TfrmMonthStartsDlg>([&](TfrmMonthStartsDlg* dialog) {
            // The calendar changed while the list shows (an answer to the
            // evening's question, another method in Preferences): the list
            // follows at once.
            QVERIFY(AnnounceMonthStart({1445, 10, TDatePack{10, 4, 2024}}).Accepted());
            frmMain->ApplyCalendar(Settings);
            QCOMPARE(dialog->lstStarts->topLevelItemCount(), 2);
            QVERIFY(WithdrawMonthStart(1445, 10));
            frmMain->ApplyCalendar(Settings);
            QCOMPARE(dialog->lstStarts->topLevelItemCount(), 1);
            // A start written by hand outside what the editor takes: chosen,
            // it leaves the editor as it was, so that Set cannot announce
            // another month in its place; it can be removed.
            Settings.Calendar.MonthStarts.push_back({7000, 1, TDatePack{1, 1, 7500}});
            dialog->Refresh();
            auto const year = dialog->spnYear->value();
            auto const day = dialog->edtFirstDay->date();
            dialog->lstStarts->setCurrentItem(dialog->lstStarts->topLevelItem(1));
            QCOMPARE(dialog->spnYear->value(), year);
            QCOMPARE(dialog->edtFirstDay->date(), day);
            QVERIFY(dialog->btnRemove->isEnabled());
            Settings.Calendar.MonthStarts.pop_back();
            // Days that are no dates (a month 13 or 0, a 31 February): each
            // listed as written beside its reason, the list still usable.
            auto const starts = Settings.Calendar.MonthStarts;
            Settings.Calendar.MonthStarts.push_back({1447, 9, TDatePack{1, 13, 2026}});
            Settings.Calendar.MonthStarts.push_back({1447, 10, TDatePack{1, 0, 2026}});
            Settings.Calendar.MonthStarts.push_back({1447, 11, TDatePack{31, 2, 2026}});
            dialog->Refresh();
            QCOMPARE(dialog->lstStarts->topLevelItemCount(), 4);
            for (auto const& [row, written] :
                 {std::pair{1, "2026-13-01"}, {2, "2026-00-01"}, {3, "2026-02-31"}}) {
                auto const* item = dialog->lstStarts->topLevelItem(row);
                QCOMPARE(item->text(1), QString::fromLatin1(written));
                QVERIFY2(item->text(2).startsWith("left out: ") && item->text(2).contains(written),
                         qPrintable(item->text(2)));
            }
            Settings.Calendar.MonthStarts = starts;
            dialog->Refresh();
            dialog->lstStarts->setCurrentItem(dialog->lstStarts->topLevelItem(0));
            // By keyboard: the keyboard comes back to the list, not to Close.
            dialog->btnRemove->setFocus();
            QTest::keyClick(dialog->btnRemove, Qt::Key_Space);
            QCOMPARE(dialog->lstStarts->topLevelItemCount(), 0);
            QCOMPARE(dialog->focusWidget(), dialog->lstStarts);
            QTest::mouseClick(dialog->btnClose, Qt::LeftButton);
        });
        frmMain->MonthStarts1->trigger();
        QVERIFY(!config->ReadSettings().contains("1445-09="));
        frmMain->Lunex->ShowMonth(2024, 3);
        QVERIFY(frmMain->Lunex->DayCellName(1, 3).contains("1 Ramadhan 1445"));
    }

    // A start too far on its own is taken where it holds a start left out
    // for the same reason and is held by it: two months in a row, each 4 or
    // 5 days from the method's, 30 days apart.
    void startsThatHoldEachOtherAreTaken() {
        auto const& months = CalendarInForce().Months();
        auto const shawwal = HijriMonthNumber(1445, 10);
        TMonthStart const first{1445, 10, DateFromDayNumber(months.FirstDay(shawwal) + 4)};
        TMonthStart const second{1445, 11, DateFromDayNumber(months.FirstDay(shawwal) + 4 + 30)};
        Settings.Calendar.MonthStarts = {second};
        QCOMPARE(CalendarInForce().Refused().size(), std::size_t(1));
        QVERIFY(AnnounceMonthStart(first).Accepted());
        QCOMPARE(Settings.Calendar.MonthStarts, (std::vector<TMonthStart>{first, second}));
        QVERIFY(CalendarInForce().Refused().empty());
        QCOMPARE(CalendarInForce().Starts().size(), std::size_t(2));
        Settings.Calendar.MonthStarts.clear();
        SaveCalendarSettings();
    }

    void aboutOpensAndCloses() {
        QString caption;
        QWidget* focus = nullptr;
        WhenShown(frmAboutDlg, [&] {
            caption = frmAboutDlg->windowTitle();
            focus = frmAboutDlg->focusWidget();
            frmAboutDlg->lblURLOrvanta->setFocus(); // left on the link
            frmAboutDlg->accept();
        });
        frmMain->mnuAbout->trigger();
        QCOMPARE(caption, QStringLiteral("Moonleaf Islamic Calendar  - Version 1.4"));
        // Return closes the box; the link before OK waits for Tab.
        QCOMPARE(focus, frmAboutDlg->btnOK);
        // So at every showing, wherever the keyboard was left.
        WhenShown(frmAboutDlg, [&] {
            focus = frmAboutDlg->focusWidget();
            frmAboutDlg->accept();
        });
        frmMain->mnuAbout->trigger();
        QCOMPARE(focus, frmAboutDlg->btnOK);
    }

    // The kept dialogs open on their first control each time, as the first
    // time, not on the button the keyboard left them at (Return on Defaults
    // would act at once).
    void preferencesOpenAtTheirFirstControl() {
        QWidget* first = nullptr;
        QWidget* again = nullptr;
        WhenShown(frmPrefsDlg, [&] {
            first = frmPrefsDlg->focusWidget();
            frmPrefsDlg->btnDefaults->setFocus();
            QTest::mouseClick(frmPrefsDlg->btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(frmMain->btnOptions, Qt::LeftButton);
        WhenShown(frmPrefsDlg, [&] {
            again = frmPrefsDlg->focusWidget();
            QTest::mouseClick(frmPrefsDlg->btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(frmMain->btnOptions, Qt::LeftButton);
        QVERIFY(first);
        QCOMPARE(first, frmPrefsDlg->chklbxGen);
        QCOMPARE(again, first);

        // Defaults (Alt+D) with the keyboard in the options list: the list
        // keeps the item the keyboard was on, and Space ticks or unticks it.
        int current = -1;
        bool flipped = false;
        WhenShown(frmPrefsDlg, [&] {
            auto* list = frmPrefsDlg->chklbxGen;
            list->setFocus();
            list->setCurrentRow(1);
            frmPrefsDlg->btnDefaults->click(); // as its mnemonic does: the keyboard stays
            QCOMPARE(frmPrefsDlg->focusWidget(), list);
            current = list->currentRow();
            auto const before = list->item(1)->checkState();
            QTest::keyClick(list, Qt::Key_Space);
            flipped = list->item(1)->checkState() != before;
            QTest::mouseClick(frmPrefsDlg->btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(frmMain->btnOptions, Qt::LeftButton);
        QCOMPARE(current, 1);
        QVERIFY(flipped);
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

    // Runs Action once a modal dialog of class T is up (one made by the
    // command that opens it).
    template <typename T> static void WhenModal(std::function<void(T*)> Action) {
        auto* poll = new QTimer(frmMain);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, frmMain, [=] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            Action(dialog);
        });
        poll->start();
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
