#include "shell/Application.h"

#include "core/DateTexts.h"
#include "core/Language.h"
#include "core/SettingsFile.h"
#include "methods/Methods.h"
#include "news/NewsWindow.h"
#include "platform/EndSignals.h"
#include "platform/FontSubstitutes.h"
#include "platform/InstanceGuard.h"
#include "platform/MessageBox.h"
#include "platform/ModalFront.h"
#include "settings/Settings.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Forms.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/TOwnProxyStyle.h"

#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>

INewsWindow* frmNews = nullptr;
TfrmMain* frmMain = nullptr;
TfrmAboutDlg* frmAboutDlg = nullptr;
TfrmHijriSelectDlg* frmHijriSelectDlg = nullptr;
TfrmWaitDlg* frmWaitDlg = nullptr;
TfrmPrefsDlg* frmPrefsDlg = nullptr;

namespace {

TMoonleafApplication::TExceptionHandler& Handler() {
    static TMoonleafApplication::TExceptionHandler handler;
    return handler;
}

const QString InstanceName = QStringLiteral("Moonleaf1");
// How long a second copy's knock may wait for a first copy that is busy.
constexpr int KnockTimeoutMs = 1000;

bool Terminated = false;
bool ShowRequested = false;

// Runs Action once the main window's client area has been painted for the
// first time (at once when that has already happened, as it does when a
// start-up warning turns the event loop while the window is created), or as
// soon as the event loop runs when the window starts hidden in the tray.
void AfterFirstPaint(TfrmMain* Window, std::function<void()> Action) {
    if (!Window->isVisible() || Window->Painted()) {
        QTimer::singleShot(0, Window, std::move(Action));
        return;
    }
    QObject::connect(Window, &TfrmMain::FirstPainted, Window, std::move(Action),
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// The application's style with one change: the menu bar's extension button
// (made by every QMenuBar's constructor, so before the first paint) gets its
// arrow from the style's built-in drawing. The toolkit's own icon for it is
// read from a file by an image reader that loads every image plug-in (GIF,
// ICO, JPEG and their libraries) to ask each whether it can read a PNG.
class TMoonleafStyle : public TOwnProxyStyle {
public:
    // Around the style the toolkit chose (-style, QT_STYLE_OVERRIDE, the
    // desktop's), not the desktop's default a bare proxy would make.
    TMoonleafStyle() : TOwnProxyStyle(QApplication::style()->name()) {}

    QIcon standardIcon(StandardPixmap Icon, const QStyleOption* Option,
                       const QWidget* Widget) const override {
        if (Icon == SP_ToolBarHorizontalExtensionButton ||
            Icon == SP_ToolBarVerticalExtensionButton)
            return QIcon(baseStyle()->standardPixmap(Icon, Option, Widget));
        return TOwnProxyStyle::standardIcon(Icon, Option, Widget);
    }
};

} // namespace

TMoonleafApplication::TMoonleafApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TMoonleafApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        ReportException(QString::fromUtf8(Error.what()));
    } catch (...) {
        ReportException(tr("Unknown exception"));
    }
    return false;
}

bool TMoonleafApplication::event(QEvent* Event) {
    if (Event->type() == QEvent::Quit) {
        TerminateApplication();
        return true;
    }
    return QApplication::event(Event);
}

void TMoonleafApplication::SetExceptionHandler(TExceptionHandler NewHandler) {
    Handler() = std::move(NewHandler);
}

void TMoonleafApplication::ReportException(const QString& Message) {
    if (auto const& handler = Handler()) {
        // The report is a modal dialog: an error raised while it shows is
        // reported in turn, never thrown out of the loop.
        try {
            handler(Message);
            return;
        } catch (...) {
        }
    }
    std::fprintf(stderr, "moonleaf: %s\n", Message.toLocal8Bit().constData());
}

namespace {
// The preferences ApplyInterfaceLanguage last put in force.
std::optional<TLanguageSettings> LanguageApplied;
} // namespace

namespace {

// The windows made before a change of language ask again for the families
// of their fonts: a language of the Arabic script may need its words drawn
// from a family that has all their letters, and another language no longer.
void RefontWindows() {
    for (auto* widget : QApplication::allWidgets()) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        auto font = widget->font();
        auto const wanted = FamiliesDrawnAgain(font.families());
        if (wanted == font.families())
            continue;
        font.setFamilies(wanted);
        widget->setFont(font);
    }
}

} // namespace

void ApplyInterfaceLanguage(const TLanguageSettings& S) {
    if (LanguageApplied == S)
        return;
    LanguageApplied = S;
    // The direction first, so that the windows retranslate in the new one.
    // Set, not detected from Qt's own translation: Urdu has none.
    auto const language = ResolveLanguage(S);
    QGuiApplication::setLayoutDirection(IsRightToLeftLanguage(language) ? Qt::RightToLeft
                                                                        : Qt::LeftToRight);
    // The fonts before the texts: the windows measure their new texts in them.
    SetJoinedLetters(JoinedLettersOf(language));
    RefontWindows();
    ApplyLanguage(S);
    // A language whose translation did not load stays English, left to right.
    if (!TextStyle().RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TerminateApplication() {
    Terminated = true;
    // exit(), not quit(): quit() first closes every window, so the news
    // window's close would save the settings, and the main window's close
    // query could refuse the end. Nor does quit() reach a loop that has not
    // started yet: the flag keeps RunMoonleaf from entering it.
    QCoreApplication::exit(0);
}

bool ApplicationTerminated() {
    return Terminated;
}

bool ShowRequestedAtStart() {
    return ShowRequested;
}

void SetShowRequestedAtStart(bool Value) {
    ShowRequested = Value;
}

void ShowConversionRefusal(TConversionStatus Status) {
    if (Status != TConversionStatus::Converted)
        ShowMessage(ConversionRefusalText(Status));
}

THijriCalendar CalendarOf(const TSettings& S) {
    return MakeHijriCalendar(S.Calendar.Method, S.HijriOffSet, S.Calendar.MonthStarts);
}

THijriCalendar CalendarInForce() {
    return CalendarOf(Settings);
}

int RunMoonleaf(int argc, char** argv) {
    TMoonleafApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.moonleaf.Moonleaf"));
    // The program lives in the tray: closing its last window (a message, a
    // dialog) must not end it. The main window's close ends it explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new TMoonleafStyle());
    // The toolkit looks for icon themes in ":/icons" too, where the program's
    // own pictures lie: the tray icon, asked for by its name, would be found
    // there and read lazily by format probing, which maps every image plug-in
    // at the first paint. Only an installed theme is a reason to ask by name.
    auto themePaths = QIcon::themeSearchPaths();
    themePaths.removeAll(QStringLiteral(":/icons"));
    QIcon::setThemeSearchPaths(themePaths);
    // The language first: the second copy's notice speaks it too.
    LoadSettings();
    ApplyInterfaceLanguage(Settings.Language);

    SetShowRequestedAtStart(QCoreApplication::arguments().contains(QLatin1String(ShowArgument)));
    TInstanceGuard guard(InstanceName);
    if (!guard.Acquire()) {
        // Started from the menu while running: the running copy shows its
        // calendar, which says more than a notice pointing at the tray. The
        // notice stays for a copy that does not listen.
        if (ShowRequestedAtStart() &&
            guard.NotifyFirstInstance(KnockTimeoutMs, TInstanceGuard::TKnock::Show,
                                      qEnvironmentVariable("XDG_ACTIVATION_TOKEN")))
            return 0;
        // A second copy tells the user, nudges the first one and ends before
        // any window exists: it must not fetch news or show a second calendar.
        RegisterFontSubstitutes();
        //: Shown by a second copy of the program; "Veruz Ididadoz" is the program's display
        //: name, kept as it is.
        ShowInformation(QCoreApplication::translate(
            "Application", "Veruz Ididadoz is already running!\r\n- Check your Task-Bar Icon"));
        guard.NotifyFirstInstance(KnockTimeoutMs);
        return 0;
    }

    // The stand-ins are chosen from the installed families, which reads the
    // whole font database: not before a second copy that only knocks and ends
    // has left.
    RegisterFontSubstitutes();
    Terminated = false;
    EndOnSignals(&guard, &TerminateApplication);
    KeepModalDialogsInFront();
    // The error report is in place before any window: the start itself
    // (font warnings, the start-up news check) may raise errors.
    TMoonleafApplication::SetExceptionHandler(&TfrmMain::AppEventsException);
    // A knock that arrives while a start-up warning turns the event loop
    // finds the main window as soon as it exists.
    QObject::connect(&guard, &TInstanceGuard::InstanceMessage, &guard, [] {
        if (frmMain)
            frmMain->RestoreFromInstanceMessage();
    });
    QObject::connect(&guard, &TInstanceGuard::ShowRequested, &guard, [](const QString& Token) {
        if (!frmMain)
            return;
        // The Wayland platform activates the next window asked for with the
        // token in this variable. Spent or not, it must not stay behind for
        // a program started later (an address opened in the browser).
        if (!Token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", Token.toLatin1());
        frmMain->pmnuiShowCalClick();
        qunsetenv("XDG_ACTIVATION_TOKEN");
    });

    try {
        CreateMainForms();
    } catch (const std::exception& Error) {
        // A main window whose creation failed is gone; nothing may point to it.
        frmMain = nullptr;
        TMoonleafApplication::ReportException(QString::fromUtf8(Error.what()));
    }
    if (!frmMain) {
        TMoonleafApplication::SetExceptionHandler({});
        DestroyForms();
        return 1;
    }
    // For the start-up benchmark: says on standard error when the calendar
    // has been painted for the first time; set to "exit", the program ends
    // there at once, so that an instruction count covers the start alone.
    if (qEnvironmentVariableIsSet("MOONLEAF_STARTUP_TRACE"))
        AfterFirstPaint(frmMain, [] {
            std::fprintf(stderr, "moonleaf: painted\n");
            std::fflush(stderr);
            if (qgetenv("MOONLEAF_STARTUP_TRACE") == "exit")
                std::_Exit(0);
        });

    // Nothing the first paint does not need comes before it, nor anything
    // that may never be needed: the news window (and Qt Network behind it)
    // comes after the first paint when news at start-up is on, or with the
    // first news command; each dialog with the first command that needs it.
    AfterFirstPaint(frmMain, [] {
        if (!Settings.NewsOnStart)
            return;
        CreateNewsForm();
        if (frmMain)
            frmMain->NewsAtStartUp();
    });

    // A close or Exit during the start (while a warning shows) has already
    // ended the program: the loop must not start.
    auto const result = ApplicationTerminated() ? 0 : app.exec();

    TMoonleafApplication::SetExceptionHandler({});
    DestroyForms();
    return result;
}

// The one source of the calendar (method, correction, announced starts):
// the settings record's values when called (the preferences dialog replaces
// the record on OK). Its readers sample it at their own times:
// - the start date, the Hijri dialog's first month: once, while the main
//   window is created;
// - the tray tip: at every tick of tmrHint, so a new choice shows within two
//   seconds;
// - the Hijri dialog: when OK looks its month up.
// The month calendar is not a reader: ApplyPreferences hands it the calendar
// (of the dialog's working values while its preview runs), and each page
// keeps the one it was built with. moonleaf-date reads the settings file
// once.
namespace {
TCalendarSource const Calendar = CalendarInForce;
} // namespace

void CreateMainForms() {
    // The message box is made by its first message (ShowMsgDlg): most runs
    // show none, and it is not worth its cost before the first paint.
    frmMain = new TfrmMain(nullptr, Calendar);
}

void CreateNewsForm() {
    if (!frmMain || frmNews)
        return;
    QString error;
    frmNews = MakeNewsWindow(&error);
    if (!frmNews) {
        // Without its module the program lacks only the news window; the
        // news commands then do nothing.
        std::fprintf(stderr, "moonleaf: no news window: %s\n", qPrintable(error));
        return;
    }
    frmMain->AttachNews(frmNews);
}

void CreateDialogs() {
    if (!frmMain || frmAboutDlg)
        return;
    // Each dialog belongs to the main window: transient for it, so that a
    // modal one never ends up behind it. They are destroyed before it.
    frmAboutDlg = new TfrmAboutDlg(frmMain);
    frmHijriSelectDlg = new TfrmHijriSelectDlg(Calendar, frmMain);
    frmWaitDlg = new TfrmWaitDlg(frmMain);
    frmHijriSelectDlg->SetWaitDlg(frmWaitDlg);
    frmHijriSelectDlg->SetScheme(frmMain->Scheme);
    frmHijriSelectDlg->Init(frmMain->FStartHijri);
    frmPrefsDlg = new TfrmPrefsDlg(frmMain);
    frmPrefsDlg->ApplyPreferences = [](const TSettings& S) {
        if (frmMain)
            frmMain->ApplyPreferences(S);
    };
}

void CreateForms() {
    CreateMainForms();
    CreateNewsForm();
    CreateDialogs();
}

// The dialogs first: they may still point at the main window's scheme.
void DestroyForms() {
    delete std::exchange(frmPrefsDlg, nullptr);
    delete std::exchange(frmHijriSelectDlg, nullptr);
    delete std::exchange(frmWaitDlg, nullptr);
    delete std::exchange(frmAboutDlg, nullptr);
    delete std::exchange(frmMain, nullptr);
    delete std::exchange(frmNews, nullptr);
    delete std::exchange(frmMsgDlg, nullptr);
}
