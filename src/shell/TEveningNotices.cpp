#include "shell/TEveningNotices.h"

#include "core/Clock.h"
#include "core/SettingsFile.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/Tray.h"
#include "settings/Settings.h"
#include "shell/AnnouncedStarts.h"
#include "shell/Application.h"
#include "shell/TfrmNoticeDlg.h"
#include "sunset/HijriToday.h"
#include "sunset/PlaceInForce.h"

#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>

namespace {

constexpr int BalloonShownMs = 30000;
// The notification server's reason for a notice that went by itself.
constexpr uint ExpiredReason = 1;

// Whether the tray can show a balloon of its own. A tray on the session bus
// shows its balloons through the very notification server that just failed
// to answer, so there the notice needs a window instead.
bool BalloonShows(const QSystemTrayIcon* Tray) {
    return Tray && SystemTrayAvailable() && !TrayIconOnSessionBus();
}

} // namespace

TEveningNotices::TEveningNotices(TCalendarSource Calendar, QSystemTrayIcon* Tray, QWidget* Owner,
                                 QObject* Parent)
    : QObject(Parent), FCalendar(std::move(Calendar)), FOwner(Owner),
      FNotifications(new TNotifications(this)), FTimer(new QTimer(this)),
      FBalloonTimer(new QTimer(this)) {
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TEveningNotices::Check);
    FBalloonTimer->setObjectName(QStringLiteral("balloonTimer"));
    FBalloonTimer->setSingleShot(true);
    connect(FBalloonTimer, &QTimer::timeout, this, [this] { BalloonGone(false); });
    connect(FNotifications, &TNotifications::ActionInvoked, this,
            [this](uint Id, const QString& Key) {
                if (Id != 0 && Id == FQuestionId)
                    Answer(Key);
            });
    connect(FNotifications, &TNotifications::ServerChanged, this, [this] {
        // A restarted server has dropped the open question (and would take
        // its id for another notice): it is shown again, by the new server
        // or, with none, as a balloon or a window.
        if (FQuestionId != 0 && FQuestion) {
            FQuestionId = 0;
            ShowQuestion();
        }
    });
    connect(FNotifications, &TNotifications::Closed, this, [this](uint Id, uint Reason) {
        if (Id == 0 || Id != FQuestionId)
            return;
        FQuestionId = 0;
        // Expired (a server that keeps no notice for ever, or a "do not
        // disturb" that lets them go by): nobody saw it, so it is asked
        // again in a while, as a balloon that went by unanswered is.
        if (Reason == ExpiredReason) {
            Answer(LaterKey);
            return;
        }
        // Closed without an answer (dismissed, or by the server): asked.
        FQuestion.reset();
    });
    SetTray(Tray);
}

void TEveningNotices::SetTray(QSystemTrayIcon* Tray) {
    if (FTray == Tray)
        return;
    FTray = Tray;
    if (FTray)
        connect(FTray, &QSystemTrayIcon::messageClicked, this, [this] { BalloonGone(true); });
}

TEveningNotices::~TEveningNotices() {
    // A question left on the screen after the program has gone would keep
    // answers that nobody hears; it was asked, and goes with the program,
    // as its balloon and its window do.
    if (FQuestionId != 0)
        FNotifications->Close(FQuestionId);
    delete FQuestionDlg;
    delete FReminderDlg;
}

void TEveningNotices::Tick() {
    if (!FNextCheck.isValid() || CurrentDateTime() >= FNextCheck)
        Check();
}

void TEveningNotices::Check() {
    auto const now = CurrentDateTime();
    auto const calendar = FCalendar();
    auto const place = PlaceInForce(Settings.Calendar);
    if (FQuestion && now >= FQuestion->Until)
        Withdraw();
    if (auto const reminder = ReminderAt(calendar, Settings.Calendar, now, place))
        Remind(*reminder);
    else if (auto const changed = RemindedDayChanged(calendar, now, place))
        Remind(*changed);
    if (!FQuestion && (!FAskAgain.isValid() || now >= FAskAgain)) {
        FAskAgain = QDateTime();
        if (auto const question = SightingQuestionAt(calendar, Settings.Calendar, now, place))
            Ask(*question);
    }
    Schedule(now, place);
}

std::optional<TReminder>
TEveningNotices::RemindedDayChanged(const THijriCalendar& Calendar, const QDateTime& Now,
                                    const std::optional<TPlace>& Place) const {
    // A day is reminded of once, but the calendar can change under it the
    // same evening: a "Yes" to the question makes tomorrow's Monday fast 1
    // Ramadhan, a new correction or method moves a holy day onto it. What
    // the day is now is said once more; a day that no longer has anything
    // to remind of stays quiet (the answer that changed it was the user's).
    if (!FLastReminder || !(FLastReminder->Day == Settings.Calendar.LastReminded))
        return std::nullopt;
    auto settings = Settings.Calendar;
    settings.LastReminded = TDatePack{};
    auto again = ReminderAt(Calendar, settings, Now, Place);
    if (!again || !(again->Day == FLastReminder->Day))
        return std::nullopt;
    // Compared in the words it was told in: past midnight the same day is
    // "Today" where it was "Tomorrow", and that is no change of the day.
    auto const asTold = ReminderOf(Calendar, settings, FLastReminder->Day, FLastReminder->Tomorrow);
    if (asTold && asTold->Text == FLastReminder->Text)
        return std::nullopt;
    return again;
}

void TEveningNotices::Schedule(const QDateTime& Now, const std::optional<TPlace>& Place) {
    auto next = HijriTodayAt(Now, true, Place).NextChange;
    if (FQuestion)
        next = std::min(next, FQuestion->Until);
    if (FAskAgain.isValid())
        next = std::min(next, FAskAgain);
    FNextCheck = next;
    // A moment past already (a clock that jumped) comes at the next turn.
    FTimer->start(static_cast<int>(std::clamp<qint64>(Now.msecsTo(next), 0, INT_MAX)));
}

void TEveningNotices::Ask(const TSightingQuestion& Question) {
    FQuestion = Question;
    FQuestionId = 0;
    emit QuestionAsked();
    ShowQuestion();
}

void TEveningNotices::QuestionShown() {
    // Asked once: a restart this evening does not ask again. Recorded once
    // on the screen, not before: a program ended while a slow server still
    // held the notice has asked nobody.
    if (Settings.Calendar.SightingAsked == FQuestion->Month)
        return;
    Settings.Calendar.SightingAsked = FQuestion->Month;
    SaveRecords();
}

void TEveningNotices::ShowQuestion() {
    auto const& question = *FQuestion;
    auto const now = CurrentDateTime();
    QList<TNotifications::TAction> const answers = {{YesKey, SightingYesText(question, now)},
                                                    {NoKey, SightingNoText(question, now)},
                                                    {LaterKey, SightingLaterText()}};
    FNotifications->Show(SightingQuestionText(), SightingBodyText(question), answers, true,
                         [this, month = question.Month](uint Id) {
                             if (!FQuestion || !(FQuestion->Month == month)) {
                                 // Withdrawn meanwhile (the night ended while a
                                 // slow server took it): its answers would reach
                                 // nobody.
                                 if (Id != 0)
                                     FNotifications->Close(Id);
                                 return;
                             }
                             QuestionShown();
                             if (Id != 0) {
                                 FQuestionId = Id;
                                 return;
                             }
                             if (BalloonShows(FTray)) {
                                 ShowBalloon(
                                     {SightingQuestionText(),
                                      SightingBodyText(*FQuestion) + QLatin1Char('\n') +
                                          //: In the tray's balloon under the sighting question.
                                          tr("Click here to answer."),
                                      true});
                                 return;
                             }
                             ShowQuestionWindow();
                         });
}

void TEveningNotices::ShowBalloon(const TBalloon& Balloon) {
    if (FBalloonTimer->isActive()) {
        FBalloons.append(Balloon);
        return;
    }
    if (Balloon.Asks && !FQuestion)
        return; // answered or withdrawn while it waited
    FBalloonAsks = Balloon.Asks;
    FTray->showMessage(Balloon.Title, Balloon.Text, QSystemTrayIcon::Information, BalloonShownMs);
    FBalloonTimer->start(BalloonShownMs);
}

void TEveningNotices::BalloonGone(bool Clicked) {
    FBalloonTimer->stop();
    if (std::exchange(FBalloonAsks, false) && FQuestion) {
        // A question whose balloon went by unanswered (nobody at the
        // screen, or closed) is asked again in a while, as after "Ask
        // later": the balloon leaves nothing behind to answer it with.
        if (Clicked)
            ShowQuestionWindow();
        else
            Answer(LaterKey);
    }
    while (!FBalloonTimer->isActive() && !FBalloons.isEmpty())
        ShowBalloon(FBalloons.takeFirst());
}

void TEveningNotices::ShowQuestionWindow() {
    if (!FQuestion)
        return;
    auto const now = CurrentDateTime();
    NoticeWindow(FQuestionDlg)
        ->ShowNotice(SightingQuestionText(), SightingBodyText(*FQuestion),
                     {{YesKey, SightingYesText(*FQuestion, now)},
                      {NoKey, SightingNoText(*FQuestion, now)},
                      {LaterKey, SightingLaterText()}});
}

void TEveningNotices::Answer(const QString& Key) {
    if (!FQuestion)
        return;
    auto const question = *std::exchange(FQuestion, std::nullopt);
    if (FQuestionId != 0)
        FNotifications->Close(std::exchange(FQuestionId, 0));
    FBalloonAsks = false;
    if (FQuestionDlg)
        FQuestionDlg->hide();
    if (Key == LaterKey) {
        // Asked again in a while, also after a restart: not asked yet.
        Settings.Calendar.SightingAsked.reset();
        SaveRecords();
        FAskAgain = CurrentDateTime().addSecs(AskLaterMinutes * 60);
        Schedule(CurrentDateTime(), PlaceInForce(Settings.Calendar));
        return;
    }
    if (Key != YesKey && Key != NoKey)
        return; // dismissed: asked, and no answer
    TStartCheck check;
    try {
        check = AnnounceMonthStart(Key == YesKey ? question.IfSeen : question.IfNotSeen);
    } catch (const std::exception& Error) {
        // Announced for this run; the file could not keep it.
        TMoonleafApplication::ReportException(QString::fromUtf8(Error.what()));
    }
    if (!check.Accepted()) {
        ShowStartRefusal(check, FCalendar().Method());
        return;
    }
    // Tomorrow may now be a holy day to remind of: the owner's calendar
    // change checks again, else this does.
    if (OnCalendarChanged)
        OnCalendarChanged();
    else
        Check();
}

void TEveningNotices::Remind(const TReminder& Reminder) {
    FLastReminder = Reminder;
    Settings.Calendar.LastReminded = Reminder.Day;
    SaveRecords();
    emit Reminded(Reminder.Text);
    FNotifications->Show(Reminder.Text, QString(), {}, false,
                         [this, text = Reminder.Text](uint Id) {
                             if (Id != 0)
                                 return;
                             if (BalloonShows(FTray)) {
                                 ShowBalloon({QString::fromLatin1(ApplicationTitle), text, false});
                                 return;
                             }
                             ShowReminderWindow(text);
                         });
}

void TEveningNotices::ShowReminderWindow(const QString& Text) {
    //: The heading of a reminder of a holy day or fasting day in a window of its own.
    NoticeWindow(FReminderDlg)
        ->ShowNotice(tr("Reminder"), Text, {{QStringLiteral("ok"), tr("OK")}});
}

void TEveningNotices::Withdraw() {
    // The night is over: the question no longer fits.
    if (FQuestionId != 0)
        FNotifications->Close(std::exchange(FQuestionId, 0));
    if (FQuestionDlg)
        FQuestionDlg->hide();
    FBalloonAsks = false;
    FQuestion.reset();
}

void TEveningNotices::SaveRecords() {
    // Records the program keeps by itself (a question shown, "Ask later", a
    // reminder given), not a save the user asked for: a file that cannot
    // take them (read-only, too large) is told on standard error once, not
    // in a box at login, and the record holds for this run. A user who has
    // never saved has no settings file, and gets none for them: its absence
    // is what tells the next start that it is a first one.
    if (!QFileInfo::exists(SettingsFilePath()))
        return;
    QString reason;
    auto const status = WriteCalendarSettingsFile(&reason);
    if (status == TSettingsSaveStatus::Saved || FRecordsUnsavedTold)
        return;
    FRecordsUnsavedTold = true;
    if (status == TSettingsSaveStatus::FileTooLarge)
        reason = QStringLiteral("the file is too large to be rewritten");
    std::fprintf(stderr, "moonleaf: the evening's records are kept for this run only: %s: %s\n",
                 qPrintable(SettingsFilePath()), qPrintable(reason));
}

TfrmNoticeDlg* TEveningNotices::QuestionWindow() const {
    return FQuestionDlg;
}

TfrmNoticeDlg* TEveningNotices::ReminderWindow() const {
    return FReminderDlg;
}

TfrmNoticeDlg* TEveningNotices::NoticeWindow(QPointer<TfrmNoticeDlg>& Window) {
    if (!Window) {
        Window = new TfrmNoticeDlg(FOwner);
        if (&Window == &FQuestionDlg) {
            connect(Window, &TfrmNoticeDlg::Answered, this, &TEveningNotices::Answer);
            connect(Window, &QDialog::rejected, this, [this] { Answer(QString()); });
        }
    }
    return Window;
}
