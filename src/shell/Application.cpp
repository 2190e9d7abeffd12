#include "shell/Application.h"

#include "engine/EngineMessages.h"
#include "news/TfrmNews.h"
#include "platform/FontSubstitutes.h"
#include "platform/InstanceGuard.h"
#include "platform/MessageBox.h"
#include "shell/Forms.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmWaitDlg.h"
#include "widgets/DlgMsg.h"

#include <QMainWindow>
#include <QSystemTrayIcon>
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

// For the start-up benchmark: says on standard error when the main window
// has been painted for the first time, then stops watching.
class TFirstPaintTrace : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            QTimer::singleShot(0, this, [this] {
                std::fprintf(stderr, "moonleaf: painted\n");
                std::fflush(stderr);
                deleteLater();
            });
            Watched->removeEventFilter(this);
        }
        return false;
    }
};

void TraceFirstPaint(QWidget* Window) {
    auto* trace = new TFirstPaintTrace(Window);
    // The client area is a native window of its own: its paint is the one
    // that puts the calendar on the screen.
    auto* client = qobject_cast<QMainWindow*>(Window) ? static_cast<QMainWindow*>(Window)->centralWidget() : Window;
    client->installEventFilter(trace);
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

int RunMoonleaf(int argc, char** argv) {
    TMoonleafApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.moonleaf.Moonleaf"));
    // The program lives in the tray: closing its last window (a message, a
    // dialog) must not end it. The main window's close ends it explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFontSubstitutes();
    SetEngineMessageHandler(
        [](const std::string& Text) { ShowMessage(QString::fromStdString(Text)); });

    TInstanceGuard guard(InstanceName);
    if (!guard.Acquire()) {
        // A second copy tells the user, nudges the first one and ends before
        // any window exists: it must not fetch news or show a second calendar.
        ShowInformation(AlreadyRunning);
        guard.NotifyFirstInstance();
        return 0;
    }

    CreateForms();
    TMoonleafApplication::SetExceptionHandler([](const QString& Message) {
        if (frmMain)
            frmMain->AppEventsException(Message);
    });
    QObject::connect(&guard, &TInstanceGuard::InstanceMessage, frmMain,
                     &TfrmMain::RestoreFromInstanceMessage);

    auto const result = app.exec();

    TMoonleafApplication::SetExceptionHandler({});
    DestroyForms();
    return result;
}

void CreateForms() {
    frmMsgDlg = new TfrmMsgDlg();
    frmNews = new TfrmNews();
    frmNews->hide();
    frmMain = new TfrmMain(frmNews);
    frmAboutDlg = new TfrmAboutDlg();
    frmHijriSelectDlg = new TfrmHijriSelectDlg();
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
