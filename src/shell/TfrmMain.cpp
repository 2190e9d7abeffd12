#include "shell/TfrmMain.h"

#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "core/DateTexts.h"
#include "core/IniFile.h"
#include "core/Language.h"
#include "engine/HijriEvents.h"
#include "methods/Methods.h"
#include "news/NewsWindow.h"
#include "platform/DesignFonts.h"
#include "platform/FrontWindow.h"
#include "platform/ThemeIcon.h"
#include "platform/Tray.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/Forms.h"
#include "shell/TEveningNotices.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMonthStartsDlg.h"
#include "shell/TodayInForce.h"
#include "widgets/DlgMsg.h"
#include "widgets/FormKit.h"
#include "widgets/Schemes.h"
#include "widgets/TAppReqFonts.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VMainMenuStyle.h"
#include "widgets/TK9VPopUpMenuStyle.h"
#include "widgets/TK9VURLLabel.h"
#include "widgets/TTextHalo.h"
#include "widgets/TepScheme.h"
#include "widgets/TepSchemePanel.h"
#include "widgets/TepSchemeStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSessionManager>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <exception>
#include <functional>
#include <utility>

namespace {

constexpr int TopPanelHeight = 21;
constexpr int InputPanelHeight = 35;
constexpr int SchemePanelHeight = 396;
// Between looks for a notification area while none is awaited: asking can
// cost a D-Bus round trip on desktops with a StatusNotifier tray.
constexpr int TrayCheckMs = 2000;
// The balloon points at the icon; the tray host needs a moment to place it.
constexpr int FirstRunNoticeDelayMs = 1000;
constexpr int FirstRunNoticeShownMs = 15000;

const QColor Silver(192, 192, 192);

// Beside the settings file, a file of its own records that the first-run
// notice was given: without it the notice would come at every start until
// something saves the settings, and writing the settings for it would save
// choices the user never made.
QString FirstRunNoticeMarkPath() {
    return ProfileFilePath(QStringLiteral("Moonleaf.first-run"));
}

// The name the desktop entry and the installed icon theme know the program by.
const QString IconName = QStringLiteral("io.github.moonleaf.Moonleaf");

// The calendar icon, drawn for each size so that none is a blurred copy.
QIcon AppIcon() {
    QIcon icon;
    // The sizes a tray and a title bar draw, at twice their pixels too for
    // dense screens; the desktop takes larger ones from the installed icon
    // theme. Read now, as PNG: QIcon::addFile would read lazily but asks the
    // image reader for the format, which loads every image plug-in at start.
    // The six small pictures cost less than that.
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ReadPngImage(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/io.github.moonleaf.Moonleaf.png")
                .arg(size))));
    return icon;
}

QAction* MenuItem(QMenu* Menu, const QString& Name) {
    auto* action = Menu->addAction(QString());
    action->setObjectName(Name);
    return action;
}

QAction* Separator(QMenu* Menu, const QString& Name) {
    auto* action = Menu->addSeparator();
    action->setObjectName(Name);
    return action;
}

// A step of the start that fails is reported like an error in any handler,
// and the start goes on: the window exists and the user can still use it.
void Guarded(const std::function<void()>& Step) {
    try {
        Step();
    } catch (const std::exception& Error) {
        TMoonleafApplication::ReportException(QString::fromUtf8(Error.what()));
    }
}

} // namespace

TfrmMain::TfrmMain(INewsWindow* News, TCalendarSource Calendar, bool SecondInstance,
                   QWidget* Parent)
    : QMainWindow(Parent), FNews(News), FCalendar(std::move(Calendar)) {
    // The program's accessible interfaces before its first window's plain
    // labels and panels, which come before any of its own widgets that would
    // install them: an interface made by a screen reader's early question is
    // kept, and the window is the first thing the program makes.
    InstallWidgetAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    // The application's main form from the start: a start-up warning turns
    // the event loop while this window is created, and a command given then
    // must find it.
    if (!frmMain)
        frmMain = this;
    CreateControls();
    CreateMenus();
    CreateTray();
    // Fixed only once the menu bar holds its titles: it is part of the
    // window's height, and a size fixed before it existed contradicts itself
    // (the minimum counts the menu bar, the maximum does not).
    RetranslateUi();
    CenterWindow(this, nullptr);
    KeepMirrored(this);
    // The first paint draws neither icon: the window's pixels go to the
    // screen first, and the icons' pictures are read a turn of the loop
    // later, after whatever else waits for the first paint (also while a
    // start-up warning holds the start). A window that starts hidden in the
    // tray has nothing to paint first: FormCreate makes them at once.
    connect(
        this, &TfrmMain::FirstPainted, this,
        [this] { QTimer::singleShot(0, this, &TfrmMain::MakeIcons); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    FormCreate(SecondInstance);
}

// Where the tray icon cannot be made yet (a Wayland panel that has not
// started), the tray watch makes it once the panel is there.
void TfrmMain::MakeIcons() {
    SetAppIcon();
    if (!TrayIcon && TrayIconCanBeMade())
        MakeTrayIcon();
}

void TfrmMain::SetAppIcon() {
    if (testAttribute(Qt::WA_SetWindowIcon))
        return;
    auto const icon = AppIcon();
    // The windows without an owner (the message boxes, the news window)
    // take the application's.
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TfrmMain::RetranslateUi() {
    // The month starts list is built in the language it was opened in: a
    // closed one is made anew, in the new language, at its next opening.
    if (FMonthStartsDlg && !FMonthStartsDlg->isVisible()) {
        FMonthStartsDlg->deleteLater();
        FMonthStartsDlg = nullptr;
    }
    //: The main window's title: the product's display name, kept as it is.
    setWindowTitle(tr("Veruz Ididadoz"));
    auto const month = cbxMonth->currentIndex();
    for (int i = 0; i < cbxMonth->count(); ++i)
        cbxMonth->setItemText(i, GregorianMonthText(i + 1));
    cbxMonth->setCurrentIndex(month);
    spnYear->setLocale(DigitsLocale());
    //: What a screen reader calls the list of months beside the year (it is not shown).
    NameAfter(cbxMonth, tr("Month"));
    //: What a screen reader calls the year field beside the month list (it is not shown).
    NameAfter(spnYear, tr("Year"));
    //: The "Go" button jumps to the month and year typed beside it.
    K9VButton1->setText(tr("&Go"));
    K9VButton2->setText(tr("To&day"));
    btnOptions->setText(tr("O&ptions"));
    File1->setTitle(tr("&File"));
    //: Four trailing blanks, as the English menu has them.
    pmnuClose->setText(tr("Close Moonleaf    "));
    Tools1->setTitle(tr("&Tools"));
    //: Four trailing blanks, as the English menu has them.
    ViewcalendarHijriDate1->setText(tr("View Hijri Date    "));
    Options1->setTitle(tr("&Options"));
    Preferences1->setText(tr("Preferences"));
    //: Options menu: the list of month starts the user's authority announced.
    MonthStarts1->setText(tr("Month Starts"));
    Help1->setTitle(tr("&Help"));
    //: Four trailing blanks, as the English menu has them.
    mnuAbout->setText(tr("About Moonleaf    "));
    //: "Orvanta Direct" is the publisher's news service, kept as it is.
    OrvantaDirectNews2->setText(tr("Orvanta Direct (News)"));
    pmnuiShowCal->setText(tr("Show Calendar"));
    pmnuiViewHijriDate->setText(tr("View Hijri Date"));
    pmnuiOptions->setText(tr("Options"));
    OrvantaDirectNews1->setText(tr("Orvanta Direct (News)"));
    //: "Veruz Ididadoz" is the program's display name, kept as it is.
    pmnuiExit->setText(tr("Exit Veruz Ididadoz"));
    // The menu bar's height follows the font its titles need.
    setFixedSize(sizeHint());
    // Measured again: a language of the Arabic script may have changed the
    // families of every window's fonts, the title's among them.
    lblMoonleaf->adjustSize();
    MirrorChildren(this);
}

void TfrmMain::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        if (tmrHint)
            tmrHintTimer(); // the tip in the new language now, not at the next tick
    }
    QMainWindow::changeEvent(Event);
}

TfrmMain::~TfrmMain() {
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::CreateControls() {
    // A fixed, dialog-like frame: a close box, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    setFont(FormFont());

    auto* client = FilledPanel(this, QStringLiteral("Client"), Qt::black);
    client->setFixedSize(ClientWidth, ClientHeight);
    // A window of its own on the desktop, so that the client area below the
    // menu bar is what the desktop's tools measure.
    client->setAttribute(Qt::WA_NativeWindow);
    setCentralWidget(client);
    // Its first paint is the one that puts the calendar on the screen.
    client->installEventFilter(this);

    pnlTop = FilledPanel(client, QStringLiteral("pnlTop"), Qt::black);
    pnlTop->setGeometry(0, 0, ClientWidth, TopPanelHeight);
    lblMoonleaf = new QLabel(pnlTop);
    lblMoonleaf->setObjectName(QStringLiteral("lblMoonleaf"));
    lblMoonleaf->setFont(PixelFont(VerdanaFamily, EightPointPixels, true));
    SetCaptionColor(lblMoonleaf, Qt::white);
    lblMoonleaf->move(4, 4);
    lblMoonleaf->setText(TitleText);
    lblMoonleaf->adjustSize();

    lblURLOrvanta = new TK9VURLLabel(pnlTop);
    lblURLOrvanta->setObjectName(QStringLiteral("lblURLOrvanta"));
    lblURLOrvanta->setFont(PixelFont(VerdanaFamily, EightPointPixels, true));
    SetCaptionColor(lblURLOrvanta, Silver);
    auto highlight = PixelFont(VerdanaFamily, EightPointPixels, true);
    highlight.setUnderline(true);
    lblURLOrvanta->SetHighlightFont(highlight);
    lblURLOrvanta->SetHighlightFontColor(Qt::white);
    lblURLOrvanta->SetURLType(utHTTP);
    lblURLOrvanta->SetURL(PublisherAddress);
    lblURLOrvanta->setText(PublisherAddress);
    lblURLOrvanta->setGeometry(274, 4, 143, TopPanelHeight - 4);

    Panel1 = FilledPanel(client, QStringLiteral("Panel1"), Qt::black);
    Panel1->setGeometry(0, TopPanelHeight, ClientWidth, InputPanelHeight);
    cbxMonth = new QComboBox(Panel1);
    cbxMonth->setObjectName(QStringLiteral("cbxMonth"));
    cbxMonth->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    for (int month = 1; month <= 12; ++month)
        cbxMonth->addItem(GregorianMonthText(month));
    cbxMonth->setGeometry(4, 8, 145, 21);
    // The keyboard starts at the month list, not at the publisher's link
    // before it in the Tab chain, where a Return would open a web page.
    cbxMonth->setFocus();
    spnYear = new QSpinBox(Panel1);
    spnYear->setObjectName(QStringLiteral("spnYear"));
    // The spin box keeps its value within range and brings a typed one back
    // to the nearer bound when the focus leaves it.
    spnYear->setRange(FirstShownYear, LastShownYear);
    spnYear->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    spnYear->setGeometry(156, 7, 65, 22);
    K9VButton1 =
        FlatButton(Panel1, QStringLiteral("K9VButton1"), QString(), {228, 4, 33, 25}, FormFont());
    K9VButton2 =
        FlatButton(Panel1, QStringLiteral("K9VButton2"), QString(), {268, 4, 57, 25}, FormFont());
    btnOptions =
        FlatButton(Panel1, QStringLiteral("btnOptions"), QString(), {332, 4, 75, 25}, FormFont());
    connect(K9VButton1, &QPushButton::clicked, this, &TfrmMain::K9VButton1Click);
    ReturnPresses(cbxMonth, K9VButton1);
    ReturnPresses(spnYear, K9VButton1);
    connect(K9VButton2, &QPushButton::clicked, this, &TfrmMain::K9VButton2Click);
    connect(btnOptions, &QPushButton::clicked, this, &TfrmMain::btnOptionsClick);

    SchemeStore = new TepSchemeStore(this);
    SchemeStore->setObjectName(QStringLiteral("SchemeStore"));
    Scheme = new TepScheme(this);
    Scheme->setObjectName(QStringLiteral("Scheme"));
    Scheme->SetSchemeStore(SchemeStore);

    // Taller than what is left of the client area, as designed: its lower
    // edge lies below the window's and is cut off there.
    spnlMain = new TepSchemePanel(client);
    spnlMain->setObjectName(QStringLiteral("spnlMain"));
    spnlMain->setGeometry(0, TopPanelHeight + InputPanelHeight, ClientWidth, SchemePanelHeight);
    spnlMain->SetBorderWidth(6);
    spnlMain->SetScheme(Scheme);

    Lunex = new TK9VZodirOdoendar(spnlMain);
    Lunex->setObjectName(QStringLiteral("Lunex"));
    Lunex->setGeometry(26, 7, 370, 338);
    connect(Lunex, &TK9VZodirOdoendar::OnDaySelect, this, &TfrmMain::LunexDaySelect);
    Lunex->SetTodaySource(TodayCellDate);

    lblDescr = new QLabel(spnlMain);
    lblDescr->setObjectName(QStringLiteral("lblDescr"));
    lblDescr->setGeometry(24, 347, 369, 33);
    lblDescr->setWordWrap(true);
    lblDescr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescr->setTextFormat(Qt::PlainText);
    lblDescr->setFont(PixelFont(VerdanaFamily, EightPointPixels));
    SetCaptionColor(lblDescr, Qt::white);
    lblDescr->setAttribute(Qt::WA_TranslucentBackground);
    // White on the lighter scheme pictures needs a dark edge to be read.
    lblDescr->setGraphicsEffect(new TTextHalo(lblDescr));
}

void TfrmMain::CreateMenus() {
    File1 = menuBar()->addMenu(QString());
    File1->setObjectName(QStringLiteral("File1"));
    pmnuClose = MenuItem(File1, QStringLiteral("pmnuClose"));
    Tools1 = menuBar()->addMenu(QString());
    Tools1->setObjectName(QStringLiteral("Tools1"));
    ViewcalendarHijriDate1 = MenuItem(Tools1, QStringLiteral("ViewcalendarHijriDate1"));
    Options1 = menuBar()->addMenu(QString());
    Options1->setObjectName(QStringLiteral("Options1"));
    Preferences1 = MenuItem(Options1, QStringLiteral("Preferences1"));
    MonthStarts1 = MenuItem(Options1, QStringLiteral("MonthStarts1"));
    Help1 = menuBar()->addMenu(QString());
    Help1->setObjectName(QStringLiteral("Help1"));
    mnuAbout = MenuItem(Help1, QStringLiteral("mnuAbout"));
    N2 = Separator(Help1, QStringLiteral("N2"));
    OrvantaDirectNews2 = MenuItem(Help1, QStringLiteral("OrvantaDirectNews2"));

    connect(pmnuClose, &QAction::triggered, this, [this] { close(); });
    connect(ViewcalendarHijriDate1, &QAction::triggered, this,
            &TfrmMain::ViewcalendarHijriDate1Click);
    connect(Preferences1, &QAction::triggered, this, &TfrmMain::btnOptionsClick);
    connect(MonthStarts1, &QAction::triggered, this, &TfrmMain::MonthStarts1Click);
    connect(mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);
    connect(OrvantaDirectNews2, &QAction::triggered, this, &TfrmMain::OrvantaDirectNews2Click);
}

void TfrmMain::CreateTray() {
    pmnuTaskBar = new QMenu(this);
    pmnuTaskBar->setObjectName(QStringLiteral("pmnuTaskBar"));
    pmnuiShowCal = MenuItem(pmnuTaskBar, QStringLiteral("pmnuiShowCal"));
    pmnuiViewHijriDate = MenuItem(pmnuTaskBar, QStringLiteral("pmnuiViewHijriDate"));
    N1 = Separator(pmnuTaskBar, QStringLiteral("N1"));
    pmnuiOptions = MenuItem(pmnuTaskBar, QStringLiteral("pmnuiOptions"));
    OrvantaDirectNews1 = MenuItem(pmnuTaskBar, QStringLiteral("OrvantaDirectNews1"));
    pmnuiExit = MenuItem(pmnuTaskBar, QStringLiteral("pmnuiExit"));
    connect(pmnuiShowCal, &QAction::triggered, this, &TfrmMain::pmnuiShowCalClick);
    connect(pmnuiViewHijriDate, &QAction::triggered, this, &TfrmMain::pmnuiViewHijriDateClick);
    connect(pmnuiOptions, &QAction::triggered, this, &TfrmMain::pmnuiOptionsClick);
    connect(OrvantaDirectNews1, &QAction::triggered, this, &TfrmMain::OrvantaDirectNews2Click);
    connect(pmnuiExit, &QAction::triggered, this, &TfrmMain::pmnuiExitClick);

    // Both styles after the menus they paint: they attach to what exists.
    K9VMainMenuStyle1 = new TK9VMainMenuStyle(this);
    K9VMainMenuStyle1->setObjectName(QStringLiteral("K9VMainMenuStyle1"));
    K9VPopUpMenuStyle1 = new TK9VPopUpMenuStyle(this);
    K9VPopUpMenuStyle1->setObjectName(QStringLiteral("K9VPopUpMenuStyle1"));
    K9VPopUpMenuStyle1->AttachMenu(pmnuTaskBar);

    tmrHint = new QTimer(this);
    tmrHint->setObjectName(QStringLiteral("tmrHint"));
    tmrHint->setInterval(HintIntervalMs);
    // A window shown but not painted (mapped on another workspace) has no
    // icons yet: the first tick makes them, before the evening's notices,
    // whose balloons need the tray icon. Not in tmrHintTimer itself, which
    // a change of language calls before the first paint.
    connect(tmrHint, &QTimer::timeout, this, [this] {
        if (!testAttribute(Qt::WA_SetWindowIcon))
            MakeIcons();
    });
    connect(tmrHint, &QTimer::timeout, this, &TfrmMain::tmrHintTimer);
    tmrHint->start();

    FTrayWatch = new QTimer(this);
    connect(FTrayWatch, &QTimer::timeout, this, &TfrmMain::TrayWatchTimer);
}

void TfrmMain::MakeTrayIcon() {
    // The tray watch may come first when the window is shown but never
    // painted (mapped on another workspace).
    SetAppIcon();
    // The built-in pictures, by their name where the installed icon theme
    // holds them, so that a host that shows items by name finds them.
    TrayIcon = new QSystemTrayIcon(IconNamedInTheme(windowIcon(), IconName), this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setContextMenu(pmnuTaskBar);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason Reason) {
                // A host on the session bus reports a plain click as
                // "Activate": that is its way to open the program.
                if (Reason == QSystemTrayIcon::DoubleClick ||
                    (Reason == QSystemTrayIcon::Trigger && TrayIconOnSessionBus()))
                    pmnuiShowCalClick();
            });
    ShowTip();
    if (FNotices)
        FNotices->SetTray(TrayIcon);
    TrayIcon->show();
}

void TfrmMain::FormCreate(bool SecondInstance) {
    // Only saving writes the file: without one, the user has never saved.
    FFirstRun = !QFileInfo::exists(ProfileFilePath(QString::fromLatin1(SettingsFileName)));
    LoadSettings();
    ShowOrHideAtStart();
    // Hidden in the tray, the icon is all the user has: there at once, not
    // after a start-up warning below has been answered.
    if (!isVisible())
        MakeIcons();
    THijriDay start;
    if (FCalendar().DayOf(CurrentDatePack(), start) != TConversionStatus::OutOfRange)
        FStartHijri = start.Hijri;
    FReqFonts = std::make_unique<TAppReqFonts>();
    FReqFonts->Add(MSSansSerifFamily);
    FReqFonts->Add(VerdanaFamily);
    // Arabic, Persian and Urdu text needs a font of its script; the designs'
    // families and their Latin stand-ins may have none.
    if (TextStyle().RightToLeft)
        FReqFonts->Add(ArabicScriptFamily);
    FReqFonts->OnFontMissing = [this](TAppReqFonts*, const QString& FontName) {
        ReqFontMissing(FontName);
    };
    Guarded([this] { FReqFonts->Check(); });
    ApplyPreferences(Settings);
    // Once the evening has come, today's Hijri day is the next date's.
    if (auto const today = TodayCellDate(); !(today == CurrentDatePack()))
        Lunex->ShowDatePack(today);
    FSecondInstance = SecondInstance;
    if (auto* news = std::exchange(FNews, nullptr)) {
        AttachNews(news);
        NewsAtStartUp();
    }
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TfrmMain::CommitDataRequest);
}

void TfrmMain::AttachNews(INewsWindow* News) {
    if (FNews || !News)
        return;
    FNews = News;
    FNews->SetOnStartUpChange(
        this, [this](QObject* Sender, bool Value) { NewsOnStartChanged(Sender, Value); });
    FNews->SetHotTrackColor(SchemeHighlightColor(Settings.ColorWordHL));
    FNews->SetShowAtStartUp(Settings.NewsOnStart);
    FNews->SetScheme(Scheme);
}

void TfrmMain::NewsAtStartUp() {
    // The check returns at once; the window shows later, from the event
    // loop, when the server has answered.
    if (Settings.NewsOnStart && !FSecondInstance && FNews)
        Guarded([this] { FNews->ShowNewsAtStartUp(); });
}

// Starting at login means starting in the tray. Without a notification area
// that would leave no window at all: the panel's tray often comes up a
// little after the programs started at login, so the window waits for one
// before it shows. A first start (no settings file, so no start-up entry
// either) was started by hand and shows at once; so does a start from the
// applications menu, which asks for the calendar.
void TfrmMain::ShowOrHideAtStart() {
    auto const tray = TrayAvailable();
    if (!Settings.Maximise || ShowRequestedAtStart() || (!tray && FFirstRun)) {
        show();
    } else if (!tray) {
        FTrayWait.start();
    } else if (FFirstRun && !QFileInfo::exists(FirstRunNoticeMarkPath())) {
        // A new user who started the program sees no window: say where it is.
        QTimer::singleShot(FirstRunNoticeDelayMs, this, &TfrmMain::ShowFirstRunNotice);
    }
    FTrayWatch->start(FTrayWait.isValid() ? TrayWatchMs : TrayCheckMs);
}

void TfrmMain::TrayWatchTimer() {
    auto const tray = TrayAvailable();
    if (tray && !TrayIcon)
        MakeTrayIcon();
    if (!tray && !isVisible() && !FTrayWait.isValid()) {
        // Hidden, and the tray went away (the panel ended or restarts): the
        // window is the only way back unless the tray returns soon.
        FTrayWait.start();
    }
    if (FTrayWait.isValid()) {
        if (tray)
            FTrayWait.invalidate();
        else if (FTrayWait.hasExpired(TrayWaitMs)) {
            FTrayWait.invalidate();
            pmnuiShowCalClick();
        }
    }
    FTrayWatch->setInterval(FTrayWait.isValid() ? TrayWatchMs : TrayCheckMs);
}

void TfrmMain::ShowFirstRunNotice() {
    if (isVisible() || !TrayAvailable() || !TrayIcon)
        return;
    // A tray on the session bus hands the notice to the notification
    // server; with none, the notice would be lost and the user left with no
    // sign of the program but its icon.
    if (!TrayMessagesShown()) {
        pmnuiShowCalClick();
        return;
    }
    // Once only, even if the mark cannot be written: the notice is a help,
    // not a reason to refuse the start.
    QFile mark(FirstRunNoticeMarkPath());
    if (mark.open(QIODevice::WriteOnly))
        mark.close();
    TrayIcon->showMessage(tr("Moonleaf"),
                          tr("The Hijri calendar is running in the notification area. Double-click "
                             "its icon to show the calendar, or right-click it for the menu."),
                          QSystemTrayIcon::Information, FirstRunNoticeShownMs);
    emit FirstRunNoticeShown();
}

bool TfrmMain::TrayAvailable() {
    return SystemTrayAvailable();
}

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Paint && Watched == centralWidget() && !FPainted) {
        FPainted = true;
        Watched->removeEventFilter(this);
        emit FirstPainted();
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TfrmMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (!Event->spontaneous())
        FormShow();
}

// The month list and the year are inputs for "Go" only: every showing
// resets them, whatever page the calendar shows.
void TfrmMain::FormShow() {
    cbxMonth->setCurrentIndex(0);
    spnYear->setValue(CurrentDateTime().date().year());
    lblMoonleaf->setText(TitleText);
    lblMoonleaf->adjustSize();
    MirrorChildren(this);
}

void TfrmMain::ApplyPreferences(TSettings S) {
    // First: the calendar's page below is built in the language in force.
    ApplyInterfaceLanguage(S.Language);
    SchemeStore->SetWallPaper(SchemePicture(S.ColorScheme));
    if (FNews) {
        FNews->SetHotTrackColor(SchemeHighlightColor(S.ColorWordHL));
        FNews->SetShowAtStartUp(S.NewsOnStart);
        FNews->SetScheme(Scheme);
    }
    spnlMain->update();
    ApplyCalendar(S);
}

void TfrmMain::ApplyCalendar(const TSettings& S) {
    auto const calendar = CalendarOf(S);
    // Only a record filled by hand can hold such a correction: the file's is
    // checked when read and the preferences offer -2..+2.
    ShowConversionRefusal(calendar.CorrectionStatus());
    Lunex->SetCalendar(calendar);
    Lunex->SetHijriOffSet(S.HijriOffSet);
    Lunex->SetFastingMarks(S.Calendar.FastingDays);
    Lunex->RefreshMonth();
    if (FMonthStartsDlg)
        FMonthStartsDlg->Refresh();
    // A new choice of reminders or place, or a month begun on another day,
    // may make something due now.
    if (FNotices)
        FNotices->Check();
}

void TfrmMain::LunexDaySelect(QObject*, const TDatePack& HDate, const TDatePack& GDate,
                              const QString& HDateStr) {
    if (GDate.Year == 0 && GDate.Month == 0) {
        lblDescr->clear();
        return;
    }
    lblDescr->setText(DayDescription(Lunex->PageCalendar(), HDate, GDate, HDateStr));
}

void TfrmMain::K9VButton1Click() {
    // The typed year counts as it stands, brought into range, even when the
    // focus has not left the field yet.
    spnYear->interpretText();
    if (cbxMonth->currentIndex() < 0)
        return;
    Lunex->ShowMonth(spnYear->value(), cbxMonth->currentIndex() + 1);
}

void TfrmMain::K9VButton2Click() {
    Lunex->ShowDatePack(TodayCellDate());
}

void TfrmMain::btnOptionsClick() {
    CreateDialogs(); // on first use, when the start has not made them yet
    if (frmPrefsDlg)
        frmPrefsDlg->ShowPreferences();
}

void TfrmMain::MonthStarts1Click() {
    if (!FMonthStartsDlg) {
        FMonthStartsDlg = new TfrmMonthStartsDlg(FCalendar, this);
        FMonthStartsDlg->OnChanged = [this] { ApplyCalendar(Settings); };
    }
    FMonthStartsDlg->ShowMonthStarts();
}

void TfrmMain::ViewcalendarHijriDate1Click() {
    CreateDialogs();
    if (!frmHijriSelectDlg)
        return;
    // The tray menu still works while a search runs: a second request only
    // brings the open dialog forward.
    if (frmHijriSelectDlg->isVisible()) {
        BringToFront(frmHijriSelectDlg);
        return;
    }
    if (frmHijriSelectDlg->exec() == QDialog::Accepted)
        Lunex->ShowDatePack(frmHijriSelectDlg->GregDate);
}

void TfrmMain::mnuAboutClick() {
    CreateDialogs();
    if (frmAboutDlg && !frmAboutDlg->isVisible())
        frmAboutDlg->exec();
}

void TfrmMain::OrvantaDirectNews2Click() {
    CreateNewsForm(); // on first use, when the start has not made it yet
    if (FNews)
        FNews->ShowNews();
}

void TfrmMain::pmnuiShowCalClick() {
    show();
    if (isMinimized())
        showNormal();
    BringToFront(this);
}

void TfrmMain::pmnuiViewHijriDateClick() {
    pmnuiShowCalClick();
    ViewcalendarHijriDate1Click();
}

void TfrmMain::pmnuiOptionsClick() {
    pmnuiShowCalClick();
    btnOptionsClick();
}

void TfrmMain::pmnuiExitClick() {
    TerminateApplication();
}

void TfrmMain::ShowTip() {
    if (!TrayIcon)
        return;
    // Tips on this desktop break lines at a line feed; a carriage return
    // would show as a box.
    auto shown = FTipText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TrayIcon->setToolTip(shown);
}

void TfrmMain::tmrHintTimer() {
    auto const calendar = FCalendar();
    auto const today = TodayInForce(calendar);
    auto const text = TodayTip(calendar, today);
    if (!IsEmptyDatePack(today.Told.Hijri))
        FTodayHijri = today.Told.Hijri;
    FTipText = TipWithin(text, calendar.Correction(), TipLimit);
    ShowTip();
    Guarded([this] { EveningNotices()->Tick(); });
}

TEveningNotices* TfrmMain::EveningNotices() {
    if (!FNotices) {
        FNotices = new TEveningNotices(FCalendar, TrayIcon, this, this);
        FNotices->OnCalendarChanged = [this] { ApplyCalendar(Settings); };
    }
    return FNotices;
}

void TfrmMain::NewsOnStartChanged(QObject*, bool Value) {
    // The news window tells its flag at every close, changed or not. Saving
    // an unchanged flag would write settings the user never chose (a fresh
    // user's defaults, the login start among them), overwrite the file's
    // hand edits, and on a read-only file report an error for a mere close.
    if (Value == Settings.NewsOnStart)
        return;
    Settings.NewsOnStart = Value;
    SaveSettings();
}

void TfrmMain::AppEventsException(const QString& Message) {
    ShowMsgDlg(
        nullptr, mkError, MsgHeightMedium, true, tr("A Software Error has occured!"),
        //: %1 is the error's own message (often English); "occured" is the English
        //: text's own spelling.
        tr("The following Software error has occured: - \r\n\r\n\"%1\"\r\n\r\n\r\n\r\nIf this "
           "problem persists, please report it.")
            .arg(Message),
        mbOK);
}

void TfrmMain::ReqFontMissing(const QString& FontName) {
    //: %1 is the name of a font family.
    auto const text =
        tr("The font named \"%1\" which Moonleaf requires is missing.").arg(FontName) +
        QStringLiteral("\r\n\r\n") +
        tr("Please install this font, otherwise certain text may not appear "
           "correctly.");
    ShowMsgDlg(nullptr, mkWarning, MsgHeightSmall, true, tr("Required Font Missing"), text, mbOK);
}

bool TfrmMain::FormCloseQuery() {
    // Hiding needs a tray to come back from, now: not the one there was at start.
    if (Settings.Maximise && TrayAvailable()) {
        hide();
        return false;
    }
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* Event) {
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    Event->accept();
    // The main window's close ends the program even though the tray keeps
    // the application alive otherwise.
    TerminateApplication();
}

bool TfrmMain::QueryEndSession() {
    FormCloseQuery();
    auto const answer = ShowMsgDlg(
        nullptr, mkConfirmation, MsgHeightSmall, true, tr("Windows Log off/Shutdown"),
        //: Asked when the desktop session ends; "Veruz Ididadoz" is the program's display name.
        tr("Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?"), mbYes | mbNo);
    if (answer != mrYes)
        return false;
    TerminateApplication();
    return true;
}

void TfrmMain::CommitDataRequest(QSessionManager& Manager) {
    if (!Manager.allowsInteraction())
        return;
    if (QueryEndSession())
        Manager.release();
    else
        Manager.cancel();
}

void TfrmMain::RestoreFromInstanceMessage() {
    // A window hidden in the tray stays hidden: the notice the second copy
    // showed points to the tray icon.
    if (!isVisible())
        return;
    if (isMinimized())
        showNormal();
    BringToFront(this);
}
