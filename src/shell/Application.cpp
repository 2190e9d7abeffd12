#include "shell/Application.h"

#include "engine/EngineMessages.h"
#include "news/TfrmNews.h"
#include "platform/FontSubstitutes.h"
#include "platform/InstanceGuard.h"
#include "platform/MessageBox.h"
#include "shell/Forms.h"
#include "shell/TfrmMain.h"
#include "widgets/DlgMsg.h"

#include <QSystemTrayIcon>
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

    frmMsgDlg = new TfrmMsgDlg();
    frmNews = new TfrmNews();
    frmNews->hide();
    frmMain = new TfrmMain(frmNews);
    TMoonleafApplication::SetExceptionHandler([](const QString& Message) {
        if (frmMain)
            frmMain->AppEventsException(Message);
    });
    QObject::connect(&guard, &TInstanceGuard::InstanceMessage, frmMain,
                     &TfrmMain::RestoreFromInstanceMessage);

    auto const result = app.exec();

    TMoonleafApplication::SetExceptionHandler({});
    delete frmMain;
    frmMain = nullptr;
    delete frmNews;
    frmNews = nullptr;
    delete frmMsgDlg;
    frmMsgDlg = nullptr;
    return result;
}
