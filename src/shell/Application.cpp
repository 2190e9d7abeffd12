#include "shell/Application.h"

#include "core/SettingsFile.h"
#include "engine/EngineMessages.h"
#include "news/TfrmNews.h"
#include "platform/FontSubstitutes.h"
#include "platform/InstanceGuard.h"
#include "platform/MessageBox.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Forms.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"

#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <utility>

TfrmNews* frmNews = nullptr;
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
const QString AlreadyRunning =
    QStringLiteral("Veruz Ididadoz is already running!\r\n- Check your Task-Bar Icon");

// Runs Action once the main window's client area has been painted for the
// first time, or as soon as the event loop runs when the window starts
// hidden in the tray.
class TFirstPaint : public QObject {
public:
    TFirstPaint(QWidget* Client, std::function<void()> Action)
        : QObject(Client), FAction(std::move(Action)) {
        Client->installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            Watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                FAction();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> FAction;
};

void AfterFirstPaint(QMainWindow* Window, std::function<void()> Action) {
    if (!Window->isVisible()) {
        QTimer::singleShot(0, Window, std::move(Action));
        return;
    }
    // The client area is a native window of its own: its paint is the one
    // that puts the calendar on the screen.
    new TFirstPaint(Window->centralWidget(), std::move(Action));
}

} // namespace

TMoonleafApplication::TMoonleafApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TMoonleafApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Error) {
        ReportException(QString::fromUtf8(Error.what()));
    } catch (...) {
        ReportException(QStringLiteral("Unknown exception"));
    }
    return false;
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

void InstallEngineMessageBoxes() {
    SetEngineMessageHandler(
        [](const std::string& Text) { ShowMessage(QString::fromStdString(Text)); });
}

int RunMoonleaf(int argc, char** argv) {
    TMoonleafApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.moonleaf.Moonleaf"));
    // The program lives in the tray: closing its last window (a message, a
    // dialog) must not end it. The main window's close ends it explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFontSubstitutes();
    InstallEngineMessageBoxes();

    TInstanceGuard guard(InstanceName);
    if (!guard.Acquire()) {
        // A second copy tells the user, nudges the first one and ends before
        // any window exists: it must not fetch news or show a second calendar.
        ShowInformation(AlreadyRunning);
        guard.NotifyFirstInstance();
        return 0;
    }

    CreateMainForms();
    // The dialogs wait until the calendar is on the screen: nobody can ask
    // for one before that, and the start is quicker for it.
    AfterFirstPaint(frmMain, [] { CreateDialogs(); });
    TMoonleafApplication::SetExceptionHandler([](const QString& Message) {
        if (frmMain)
            frmMain->AppEventsException(Message);
    });
    QObject::connect(&guard, &TInstanceGuard::InstanceMessage, frmMain,
                     &TfrmMain::RestoreFromInstanceMessage);
    // For the start-up benchmark: says on standard error when the calendar
    // has been painted for the first time.
    if (qEnvironmentVariableIsSet("MOONLEAF_STARTUP_TRACE"))
        AfterFirstPaint(frmMain, [] {
            std::fprintf(stderr, "moonleaf: painted\n");
            std::fflush(stderr);
        });

    auto const result = app.exec();

    TMoonleafApplication::SetExceptionHandler({});
    DestroyForms();
    return result;
}

// The one source of the Hijri correction: the settings record's value when
// called (the preferences dialog replaces the record on OK). Its readers
// sample it at their own times:
// - the start date, the Hijri dialog's first month: once, while the main
//   window is created;
// - the tray tip: at every tick of tmrHint, so a new correction shows within
//   two seconds;
// - the Hijri dialog's search: before each step, so a correction confirmed
//   while it runs applies to the steps after it.
// The calendar is not a reader: ApplyPreferences hands it the value (the
// dialog's working value while its preview runs), and each page keeps the
// value it was built with. moonleaf-date reads the settings file once.
namespace {
TCorrectionSource const Correction = CorrectionInForce;
} // namespace

void CreateMainForms() {
    frmMsgDlg = new TfrmMsgDlg();
    frmNews = new TfrmNews();
    frmNews->hide();
    frmMain = new TfrmMain(frmNews, Correction);
}

void CreateDialogs() {
    if (!frmMain || frmAboutDlg)
        return;
    frmAboutDlg = new TfrmAboutDlg();
    frmHijriSelectDlg = new TfrmHijriSelectDlg(Correction);
    frmWaitDlg = new TfrmWaitDlg();
    frmHijriSelectDlg->SetWaitDlg(frmWaitDlg);
    frmHijriSelectDlg->SetScheme(frmMain->Scheme);
    frmHijriSelectDlg->Init(frmMain->FStartHijri);
    frmPrefsDlg = new TfrmPrefsDlg();
    frmPrefsDlg->ApplyPreferences = [](const TSettings& S) {
        if (frmMain)
            frmMain->ApplyPreferences(S);
    };
}

void CreateForms() {
    CreateMainForms();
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
