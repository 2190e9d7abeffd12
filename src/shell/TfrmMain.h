#pragma once

#include "engine/DatePack.h"
#include "engine/HijriCalendar.h"
#include "settings/Settings.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QSessionManager;
class QSpinBox;
class QSystemTrayIcon;
class QTimer;
class TAppReqFonts;
class TK9VButton;
class TK9VMainMenuStyle;
class TK9VPopUpMenuStyle;
class TK9VURLLabel;
class TK9VZodirOdoendar;
class TepScheme;
class TepSchemePanel;
class TepSchemeStore;
class INewsWindow;
class TEveningNotices;
class TfrmMonthStartsDlg;

// The main window: the month calendar with its inputs and description line,
// the main menu, the tray icon with its menu and tip, the preferences it
// applies, and the program-wide error report.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 422;
    static constexpr int ClientHeight = 441;
    static constexpr int HintIntervalMs = 2000;
    static constexpr int TipLimit = 127; // what the notification area shows of a tip
    static inline const QString TitleText = QStringLiteral("MOONLEAF v1.4");
    static inline const QString PublisherAddress = QStringLiteral("www.orvanta.example");
    // At login the panel's notification area may come up after the program:
    // how long a start in the tray waits for one before showing the window.
    static constexpr int TrayWaitMs = 10000;
    static constexpr int TrayWatchMs = 250;

    // News is the news window, already created and hidden, or null when it
    // comes later (AttachNews); SecondInstance suppresses the news fetch at
    // start-up. Calendar: asked once for the start date and at every tray tip.
    TfrmMain(INewsWindow* News, TCalendarSource Calendar, bool SecondInstance = false,
             QWidget* Parent = nullptr);
    ~TfrmMain() override;

    void ApplyPreferences(TSettings S);
    // The calendar part of it alone: after a month start was announced.
    void ApplyCalendar(const TSettings& S);
    // Takes the news window made after the main window: its start-up
    // choice is stored from now on, and it gets the preferences' colours.
    void AttachNews(INewsWindow* News);
    // The news check at start-up: when the settings ask for news and this
    // is the first copy, the news window shows if the server answers.
    void NewsAtStartUp();
    // The program's error report; needs no main window, so that errors
    // raised while the program starts are shown the same way.
    static void AppEventsException(const QString& Message);
    // The query before a log-off: true lets it go on (the program then ends).
    bool QueryEndSession();
    // What a second copy's knock does: bring a minimised window back.
    void RestoreFromInstanceMessage();

    // Whether a notification area exists now; asked at each use, since a
    // panel may start, stop or restart while the program runs.
    static bool TrayAvailable();
    const QString& TipText() const { return FTipText; }
    // Whether the client area has been painted since the window was created.
    bool Painted() const { return FPainted; }
    // True while a start in the tray waits for a notification area.
    bool WaitingForTray() const { return FTrayWait.isValid(); }
    // The 29th evening's question and the reminders; made at the first tray
    // tick, after the first paint.
    TEveningNotices* EveningNotices();

    TDatePack FTodayHijri{};
    TDatePack FStartHijri{};

    // Controls, reachable by name from the dialogs and the tests.
    QFrame* pnlTop = nullptr;
    QLabel* lblMoonleaf = nullptr;
    TK9VURLLabel* lblURLOrvanta = nullptr;
    QFrame* Panel1 = nullptr;
    QComboBox* cbxMonth = nullptr;
    QSpinBox* spnYear = nullptr;
    TK9VButton* K9VButton1 = nullptr;
    TK9VButton* K9VButton2 = nullptr;
    TK9VButton* btnOptions = nullptr;
    TepSchemePanel* spnlMain = nullptr;
    TK9VZodirOdoendar* Lunex = nullptr;
    QLabel* lblDescr = nullptr;

    QMenu* File1 = nullptr;
    QAction* pmnuClose = nullptr;
    QMenu* Tools1 = nullptr;
    QAction* ViewcalendarHijriDate1 = nullptr;
    QMenu* Options1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* MonthStarts1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* N2 = nullptr;
    QAction* OrvantaDirectNews2 = nullptr;

    QSystemTrayIcon* TrayIcon = nullptr; // none until it can be made (TrayIconCanBeMade)
    QMenu* pmnuTaskBar = nullptr;
    QAction* pmnuiShowCal = nullptr;
    QAction* pmnuiViewHijriDate = nullptr;
    QAction* N1 = nullptr;
    QAction* pmnuiOptions = nullptr;
    QAction* OrvantaDirectNews1 = nullptr;
    QAction* pmnuiExit = nullptr;
    QTimer* tmrHint = nullptr;

    TepSchemeStore* SchemeStore = nullptr;
    TepScheme* Scheme = nullptr;
    TK9VMainMenuStyle* K9VMainMenuStyle1 = nullptr;
    TK9VPopUpMenuStyle* K9VPopUpMenuStyle1 = nullptr;

    // Commands, public so that the tray, the tests and the dialogs reach them.
    void K9VButton1Click();
    void K9VButton2Click();
    void btnOptionsClick();
    // The announced month starts: their list, to add, change and remove.
    void MonthStarts1Click();
    void ViewcalendarHijriDate1Click();
    void mnuAboutClick();
    void OrvantaDirectNews2Click();
    void pmnuiShowCalClick();
    void pmnuiViewHijriDateClick();
    void pmnuiOptionsClick();
    void pmnuiExitClick();
    void tmrHintTimer();
    void LunexDaySelect(QObject* Sender, const TDatePack& HDate, const TDatePack& GDate,
                        const QString& HDateStr);
    void NewsOnStartChanged(QObject* Sender, bool Value);

signals:
    // The client area has been painted for the first time.
    void FirstPainted();
    // The first-run notice went to the notification area.
    void FirstRunNoticeShown();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void FormCreate(bool SecondInstance);
    void CreateControls();
    void CreateMenus();
    void CreateTray();
    void MakeIcons();
    void SetAppIcon();
    void MakeTrayIcon();
    void ShowTip();
    void RetranslateUi();
    void FormShow();
    bool FormCloseQuery();
    void ShowOrHideAtStart();
    void TrayWatchTimer();
    void ShowFirstRunNotice();
    void ReqFontMissing(const QString& FontName);
    void CommitDataRequest(QSessionManager& Manager);

    INewsWindow* FNews;
    TCalendarSource FCalendar;
    std::unique_ptr<TAppReqFonts> FReqFonts;
    QString FTipText;
    TEveningNotices* FNotices = nullptr;
    TfrmMonthStartsDlg* FMonthStartsDlg = nullptr;
    QTimer* FTrayWatch = nullptr;
    QElapsedTimer FTrayWait; // valid while a start in the tray waits for one
    bool FFirstRun = false;
    bool FSecondInstance = false;
    bool FPainted = false;
};
