// The evening notices in the running program, with a fixed clock and no
// notification server nor tray (so they come as the program's own windows):
// the 29th evening's question asked once, an answer announcing its start
// that the tip and the grid follow at once, "Ask later", and reminders given
// once and never for a day that has passed. The calculated calendar, in UTC
// with no place (the evening begins at 19:30): 29 Sha'ban 1447 is 16
// February 2026, 1 Shawwal (Eid-ul-Fitr) 19 March.
#include "ConfigFolder.h"
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "platform/Tray.h"
#include "settings/Settings.h"
#include "shell/Application.h"
#include "shell/TEveningNotices.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmNoticeDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>
#include <memory>

namespace {

QDateTime Utc(int Month, int Day, int Hour, int Minute = 0) {
    return QDateTime(QDate(2026, Month, Day), QTime(Hour, Minute), QTimeZone::utc());
}

QDateTime Utc(const QDate& Day, int Hour, int Minute) {
    return QDateTime(Day, QTime(Hour, Minute), QTimeZone::utc());
}

QStringList Captions(const TfrmNoticeDlg& Window) {
    QStringList captions;
    for (auto* button : Window.Buttons)
        captions << button->text();
    return captions;
}

} // namespace

class TestEveningNotices : public QObject {
    Q_OBJECT

    QDateTime Now;

private slots:
    void init() {
        config = std::make_unique<TConfigFolder>();
        config->Use();
        qputenv("MOONLEAF_NEWS_SERVER", "127.0.0.1:1");
        SetClockSource([this] { return Now; });
        SetSystemTrayAvailableSource([] { return false; });
        // The font warnings of a machine without the designs' fonts.
        SetMsgDlgHook([](TfrmMsgDlg&) { return mrOk; });
    }
    void cleanup() {
        main.reset();
        TMoonleafApplication::SetExceptionHandler({});
        SetClockSource({});
        SetSystemTrayAvailableSource({});
        SetMsgDlgHook({});
    }

    // Asked once on the 29th evening; "Yes" writes the start, and the tip
    // and the grid tell tomorrow as 1 Ramadhan at once; a restart the same
    // evening asks no more.
    void questionAnsweredYes() {
        Start(Utc(2, 16, 19, 31), "DayFromSunset=1\n");
        QSignalSpy asked(main->EveningNotices(), &TEveningNotices::QuestionAsked);
        main->EveningNotices()->Check();
        QCOMPARE(asked.size(), 1);
        // Where no server takes the notice, at the next turn of the loop.
        QTRY_VERIFY(main->EveningNotices()->QuestionWindow());
        auto* window = main->EveningNotices()->QuestionWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->lblHeading->text(), QString("Was the new crescent seen tonight?"));
        // Each answer with a key of its own: Alt+Y, Alt+N, Alt+A.
        QCOMPARE(Captions(*window), (QStringList{"&Yes: tomorrow is 1 Ramadhan",
                                                 "&No: tomorrow is 30 Sha'ban", "&Ask later"}));
        // A Return meant for another window answers nothing.
        QCOMPARE(window->focusWidget(), window->Buttons.at(2));
        QVERIFY(config->ReadSettings().contains("SightingAsked=1447-08"));
        main->tmrHintTimer();
        QCOMPARE(main->TipText(), QString("30th Sha'ban, 1447 A.H. (since 19:30)\r\n"
                                          "16th February, 2026 C.E."));

        QTest::mouseClick(window->Buttons.at(0), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(config->ReadSettings().contains("[MonthStarts]\n1447-09=2026-02-17\n"));
        main->tmrHintTimer();
        QCOMPARE(main->TipText(), QString("1st Ramadhan, 1447 A.H. (since 19:30)\r\n"
                                          "16th February, 2026 C.E.\r\n\r\n** Today is Ramadhan"));
        QCOMPARE(main->Lunex->PageCalendar().Starts().size(), std::size_t(1));

        main->EveningNotices()->Check();
        QCOMPARE(asked.size(), 1);
        Restart();
        QSignalSpy askedAgain(main->EveningNotices(), &TEveningNotices::QuestionAsked);
        main->EveningNotices()->Check();
        QCOMPARE(askedAgain.size(), 0);
    }

    // The records the program keeps by itself ask for no save: a file that
    // cannot take them is not reported in a box (at login, for nothing the
    // user did) and is left as it is, and a user who never saved gets no
    // settings file for them. Each record holds for the run.
    void recordsAskForNoSave_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("never saved: no file") << "none";
        QTest::newRow("too large to be rewritten") << "large";
        QTest::newRow("a folder in its place") << "folder";
    }
    void recordsAskForNoSave() {
        QFETCH(QString, file);
        Start(Utc(2, 16, 19, 31), "DayFromSunset=1\n");
        auto const path = config->SettingsPath();
        QFile::remove(path);
        QByteArray large;
        if (file == "large") {
            large = "[General]\nMaximise=0\nNewsOnStart=0\n" + QByteArray(70 * 1024, ';') + "\n";
            config->WriteSettings(large);
        } else if (file == "folder") {
            QVERIFY(QDir().mkdir(path));
        }
        QStringList boxes;
        SetMsgDlgHook([&boxes](TfrmMsgDlg& Box) {
            boxes << Box.lblHeading->text();
            return mrOk;
        });
        // The program's error report, which a failed save would reach.
        TMoonleafApplication::SetExceptionHandler([&boxes](const QString& Error) { boxes << Error; });
        QSignalSpy asked(main->EveningNotices(), &TEveningNotices::QuestionAsked);
        main->EveningNotices()->Check();
        QTRY_VERIFY(main->EveningNotices()->QuestionWindow());
        QVERIFY(Settings.Calendar.SightingAsked.has_value()); // for this run
        main->EveningNotices()->Check();
        QCOMPARE(asked.size(), 1);
        // "Ask later" is a record too.
        QTest::mouseClick(main->EveningNotices()->QuestionWindow()->Buttons.at(2), Qt::LeftButton);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(", ")));
        if (file == "none")
            QVERIFY(!QFileInfo::exists(path));
        else if (file == "large")
            QCOMPARE(config->ReadSettings(), large);
        else
            QVERIFY(QFileInfo(path).isDir());
        QDir().rmdir(path);
    }

    // Recorded as asked once on the screen, not before: a program ended
    // while its notice was still on the way has asked nobody, and the next
    // start asks.
    void endedBeforeShown() {
        Start(Utc(2, 16, 20), {});
        main->EveningNotices()->Check();
        QVERIFY(main->EveningNotices()->Question());
        Restart(); // before the turn of the loop that shows it
        QVERIFY(!config->ReadSettings().contains("SightingAsked=1447-08"));
        QSignalSpy asked(main->EveningNotices(), &TEveningNotices::QuestionAsked);
        main->EveningNotices()->Check();
        QCOMPARE(asked.size(), 1);
        QTRY_VERIFY(main->EveningNotices()->QuestionWindow());
        QVERIFY(config->ReadSettings().contains("SightingAsked=1447-08"));
    }

    // "Ask later" asks again half an hour on, also after a restart; the
    // night's end takes the question back.
    void askLater() {
        Start(Utc(2, 16, 20), {});
        auto* notices = main->EveningNotices();
        QSignalSpy asked(notices, &TEveningNotices::QuestionAsked);
        notices->Check();
        QTRY_VERIFY(notices->QuestionWindow());
        QTest::mouseClick(notices->QuestionWindow()->Buttons.at(2), Qt::LeftButton);
        QVERIFY(config->ReadSettings().contains("SightingAsked=\n"));
        QCOMPARE(notices->NextCheck(), Utc(2, 16, 20, 30));
        Now = Utc(2, 16, 20, 29);
        notices->Tick();
        QCOMPARE(asked.size(), 1);
        Now = Utc(2, 16, 20, 30);
        notices->Tick();
        QCOMPARE(asked.size(), 2);
        QTRY_VERIFY(notices->QuestionWindow()->isVisible());
        QCOMPARE(notices->NextCheck(), Utc(2, 17, 6));
        Now = Utc(2, 17, 6);
        notices->Tick();
        QVERIFY(!notices->Question());
        QVERIFY(!notices->QuestionWindow()->isVisible());
        QVERIFY(!config->ReadSettings().contains("[MonthStarts]"));
    }

    // The evening before Eid, once; not again that evening, nor the next
    // morning after a restart; nothing on Eid's evening, which has passed.
    void reminderOnce() {
        Start(Utc(3, 18, 19, 30), "HolyDayReminders=1\nSightingQuestion=never\n");
        auto* notices = main->EveningNotices();
        QSignalSpy reminded(notices, &TEveningNotices::Reminded);
        notices->Check();
        QCOMPARE(reminded.size(), 1);
        QCOMPARE(reminded.at(0).at(0).toString(),
                 QString("Tomorrow: Eid-ul-Fitr (1 Shawwal 1447) — subject to the crescent being "
                         "seen"));
        QTRY_VERIFY(notices->ReminderWindow() && notices->ReminderWindow()->isVisible());
        QVERIFY(config->ReadSettings().contains("LastReminded=2026-03-19"));
        Now = Utc(3, 18, 22);
        notices->Check();
        QCOMPARE(reminded.size(), 1);
        // Past midnight, still running (a check after "Ask later" or
        // Preferences): the same day, now "Today", is no news.
        Now = Utc(3, 19, 0, 5);
        notices->Check();
        QCOMPARE(reminded.size(), 1);

        Now = Utc(3, 19, 8);
        Restart();
        QSignalSpy morning(main->EveningNotices(), &TEveningNotices::Reminded);
        main->EveningNotices()->Check();
        Now = Utc(3, 19, 20);
        main->EveningNotices()->Check();
        QCOMPARE(morning.size(), 0);
    }

    // An answer that changes the day already reminded of says what it is
    // now, once; an answer that leaves nothing to remind of says nothing.
    // 14 January 2029 is 29 Sha'ban 1450, and tomorrow's Monday a Sunnah
    // fast until the crescent is seen.
    void reminderAfterTheAnswer_data() {
        QTest::addColumn<QDate>("evening");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("reminders");
        QTest::newRow("seen: Ramadhan begins on the fast's day")
            << QDate(2029, 1, 14) << 0
            << QStringList{"Tomorrow: a Sunnah fast, Monday (30 Sha'ban 1450)",
                           "Tomorrow: Ramadhan (1 Ramadhan 1450)"};
        QTest::newRow("not seen: Eid is not tomorrow")
            << QDate(2026, 3, 18) << 1
            << QStringList{"Tomorrow: Eid-ul-Fitr (1 Shawwal 1447) — subject to the crescent "
                           "being seen"};
    }
    void reminderAfterTheAnswer() {
        QFETCH(QDate, evening);
        QFETCH(int, answer);
        QFETCH(QStringList, reminders);
        Start(Utc(evening, 19, 30), "HolyDayReminders=1\nFastingDays=1\n");
        auto* notices = main->EveningNotices();
        QSignalSpy reminded(notices, &TEveningNotices::Reminded);
        notices->Check();
        QTRY_VERIFY(notices->QuestionWindow() && notices->QuestionWindow()->isVisible());
        QTest::mouseClick(notices->QuestionWindow()->Buttons.at(answer), Qt::LeftButton);
        Now = Utc(evening, 22, 0);
        notices->Check();
        QStringList texts;
        for (auto const& signal : reminded)
            texts << signal.at(0).toString();
        QCOMPARE(texts, reminders);
    }

    // Where the tray shows balloons (an XEmbed tray and no notification
    // server), the evening's reminder and question come one after the
    // other, as the tray shows one at a time: the reminder's click opens
    // nothing, the question's its window. A question's balloon that goes by
    // unclicked is asked again half an hour on, as after "Ask later".
    void balloonsInTurn() {
        SetSystemTrayAvailableSource([] { return true; });
        Start(Utc(3, 18, 19, 30), "HolyDayReminders=1\n", true);
        auto* notices = main->EveningNotices();
        QSignalSpy reminded(notices, &TEveningNotices::Reminded);
        QSignalSpy asked(notices, &TEveningNotices::QuestionAsked);
        notices->Check();
        QCOMPARE(reminded.size(), 1);
        QCOMPARE(asked.size(), 1);
        auto* shown = notices->findChild<QTimer*>("balloonTimer");
        QTRY_VERIFY(shown->isActive());
        emit main->TrayIcon->messageClicked();
        QVERIFY(shown->isActive()); // the question's balloon, next
        QVERIFY(!notices->QuestionWindow());
        emit main->TrayIcon->messageClicked();
        QVERIFY(notices->QuestionWindow() && notices->QuestionWindow()->isVisible());
        QVERIFY(!notices->ReminderWindow());

        Start(Utc(2, 16, 20), {}, true);
        notices = main->EveningNotices();
        QSignalSpy askedAgain(notices, &TEveningNotices::QuestionAsked);
        notices->Check();
        shown = notices->findChild<QTimer*>("balloonTimer");
        QTRY_VERIFY(shown->isActive());
        shown->start(0); // its time on the screen is over
        QTRY_VERIFY(!shown->isActive());
        QVERIFY(!notices->QuestionWindow());
        QVERIFY(config->ReadSettings().contains("SightingAsked=\n"));
        QCOMPARE(notices->NextCheck(), Utc(2, 16, 20, 30));
        Now = Utc(2, 16, 20, 30);
        notices->Tick();
        QCOMPARE(askedAgain.size(), 2);
    }

    // The computer was off the evening before: the reminder comes that morning.
    void reminderOnTheMorning() {
        Start(Utc(3, 19, 8), "HolyDayReminders=1\nSightingQuestion=never\n");
        QSignalSpy reminded(main->EveningNotices(), &TEveningNotices::Reminded);
        main->EveningNotices()->Check();
        QCOMPARE(reminded.size(), 1);
        QVERIFY(reminded.at(0).at(0).toString().startsWith("Today: Eid-ul-Fitr"));
        // The next moment to look is the evening's change.
        QCOMPARE(main->EveningNotices()->NextCheck(), Utc(3, 19, 19, 30));
    }

    // With the day from sunset the grid's today is the next date once the
    // evening has come, and the description says since when; a day after
    // the last announced start says it is predicted.
    void todayAndDescription() {
        Start(Utc(2, 16, 20), "DayFromSunset=1\nSightingQuestion=never\n");
        auto* grid = main->Lunex->grdMain;
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(2, 3)); // Tuesday 17 February
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        grid->grab();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(1, 3).center());
        QTest::mouseClick(main->K9VButton2, Qt::LeftButton); // "Today"
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(2, 3));
        grid->grab(); // cells take their dates when first painted
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(2, 3).center());
        QCOMPARE(main->lblDescr->text(),
                 QString("30th Sha'ban, 1447 A.H. (since 19:30) = 17th February, 2026 C.E."));

        Settings.Calendar.MonthStarts = {{1447, 9, TDatePack{17, 2, 2026}}};
        main->ApplyPreferences(Settings);
        main->Lunex->ShowMonth(2026, 3);
        grid->grab();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(3, 3).center());
        QCOMPARE(main->lblDescr->text(),
                 QString("30th Ramadhan, 1447 A.H. (predicted) = 18th March, 2026 C.E."));
    }

    // The evening of the calendar's last day: no page past 9999 is asked
    // for (a software-error box); today stays the clock's cell, the tip
    // tells the Gregorian date alone, the evening's notices pass quietly.
    void lastEveningOfTheCalendar() {
        QStringList boxes;
        SetMsgDlgHook([&boxes](TfrmMsgDlg& Box) {
            boxes << Box.lblHeading->text();
            return mrOk;
        });
        Start(Utc(QDate(9999, 12, 31), 21, 0), "DayFromSunset=1\n");
        auto* grid = main->Lunex->grdMain;
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(5, 5)); // Friday 31 December
        QTest::mouseClick(main->K9VButton2, Qt::LeftButton);      // "Today"
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(5, 5));
        main->EveningNotices()->Check();
        main->tmrHintTimer();
        QCOMPARE(main->TipText(), QString("31st December, 9999 C.E."));
        boxes.removeAll("Required Font Missing");
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(", ")));
    }

private:
    // Shown, or InTray: started at login, hidden in the tray, which has its
    // icon at once (a shown window's comes after its first paint).
    void Start(const QDateTime& At, const QByteArray& Calendar, bool InTray = false) {
        Now = At;
        config->WriteSettings(QByteArray("[General]\nMaximise=") + (InTray ? "1" : "0") +
                              "\nNewsOnStart=0\n[Calendar]\n" + Calendar);
        Restart();
    }
    void Restart() {
        main.reset();
        main = std::make_unique<TfrmMain>(nullptr, CalendarInForce);
    }

    std::unique_ptr<TConfigFolder> config;
    std::unique_ptr<TfrmMain> main;
};

int main(int argc, char** argv) {
    TMoonleafApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestEveningNotices test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_EveningNotices.moc"
