#pragma once

#include "engine/HijriCalendar.h"
#include "notices/Reminder.h"
#include "notices/SightingQuestion.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QSystemTrayIcon;
class QTimer;
class QWidget;
class TNotifications;
class TfrmNoticeDlg;

// The evening notices of a running program: the 29th evening's question
// whether the new crescent was seen, and the reminders of holy days and
// fasting days. Each goes out as a desktop notification; where no
// notification server takes it, as the tray's balloon (whose click opens the
// question's window); with no tray either, as a window from the main window.
//
// It works by the program's one clock: a single-shot timer to the next
// moment anything can change (the evening's change of the Hijri day, the
// end of a question's night, an "Ask later"), and the tray's two-second
// tick, which only looks whether that moment has passed (a suspended
// computer wakes up past it).
class TEveningNotices : public QObject {
    Q_OBJECT

public:
    // How long "Ask later" waits before the question comes again.
    static constexpr int AskLaterMinutes = 30;
    // The answers' keys, as the notification's actions and the window's
    // buttons carry them.
    static inline const QString YesKey = QStringLiteral("yes");
    static inline const QString NoKey = QStringLiteral("no");
    static inline const QString LaterKey = QStringLiteral("later");

    // Calendar: the calendar in force when asked. Tray: the program's tray
    // icon; Owner: the window the notices' own windows belong to.
    TEveningNotices(TCalendarSource Calendar, QSystemTrayIcon* Tray, QWidget* Owner,
                    QObject* Parent = nullptr);
    ~TEveningNotices() override;

    // Called once an answer has changed the announced starts in Settings;
    // it checks what is due under the new calendar (else the answer does).
    std::function<void()> OnCalendarChanged;

    // The tray icon, once there is one (on Wayland it may come later).
    void SetTray(QSystemTrayIcon* Tray);

    // Looks now what is due, gives it, and sets the timer to the next moment.
    void Check();
    // The tray's tick: Check() once the next moment has passed.
    void Tick();
    QDateTime NextCheck() const { return FNextCheck; }

    // The answer to the question asked (YesKey, NoKey, LaterKey; anything
    // else dismisses it), as its notification or its window gives it.
    void Answer(const QString& Key);
    // The question waiting for its answer, if any.
    const std::optional<TSightingQuestion>& Question() const { return FQuestion; }
    // The window the notices use where no server takes them; null until first needed.
    TfrmNoticeDlg* QuestionWindow() const;
    TfrmNoticeDlg* ReminderWindow() const;

signals:
    void QuestionAsked();
    void Reminded(const QString& Text);

private:
    void Ask(const TSightingQuestion& Question);
    void ShowQuestion();
    void QuestionShown();
    void Remind(const TReminder& Reminder);
    std::optional<TReminder> RemindedDayChanged(const THijriCalendar& Calendar,
                                                const QDateTime& Now,
                                                const std::optional<TPlace>& Place) const;
    // The tray shows one balloon at a time, and a new one takes the place
    // of the one shown: the evening's reminder and question (both due on a
    // 29th evening before a holy day) wait their turn instead.
    struct TBalloon {
        QString Title;
        QString Text;
        bool Asks = false; // the question's: a click opens its window
    };
    void ShowBalloon(const TBalloon& Balloon);
    void BalloonGone(bool Clicked);
    void ShowQuestionWindow();
    void ShowReminderWindow(const QString& Text);
    void Withdraw();
    void SaveRecords();
    void Schedule(const QDateTime& Now, const std::optional<TPlace>& Place);
    TfrmNoticeDlg* NoticeWindow(QPointer<TfrmNoticeDlg>& Window);

    TCalendarSource FCalendar;
    QPointer<QSystemTrayIcon> FTray;
    QPointer<QWidget> FOwner;
    TNotifications* FNotifications = nullptr;
    QTimer* FTimer = nullptr;
    QDateTime FNextCheck;
    std::optional<TSightingQuestion> FQuestion;
    uint FQuestionId = 0;
    QDateTime FAskAgain;                    // after "Ask later"
    std::optional<TReminder> FLastReminder; // the last given in this run
    bool FBalloonAsks = false;              // the tray's balloon shows the question
    bool FRecordsUnsavedTold = false;       // a failed record was told on standard error
    QTimer* FBalloonTimer = nullptr;        // runs while a balloon is on the screen
    QList<TBalloon> FBalloons;              // waiting behind it
    QPointer<TfrmNoticeDlg> FQuestionDlg;
    QPointer<TfrmNoticeDlg> FReminderDlg;
};
