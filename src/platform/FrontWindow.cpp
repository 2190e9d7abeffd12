#include "platform/FrontWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr quint32 RunCommand = 0;
constexpr quint32 GetTree = 4;
constexpr qsizetype HeaderSize = 14;
// A tree of a few hundred windows is well under a megabyte; a reply that
// says it is larger than this is not read.
constexpr quint32 LargestReply = 64u << 20;
// sway answers at once; a compositor that hangs must not keep a socket and
// its notifier alive for long.
constexpr int Deadline = 2000;

// One request to focus a window: the tree read first, since a criterion
// on the title would need the title escaped for sway's regular
// expressions, then "[con_id=N] focus". Ends itself when answered, refused
// or late; goes with the application if that ends first.
class TSwayFocus : public QObject {
public:
    TSwayFocus(int Socket, QWindow* Window) : QObject(qApp), FSocket(Socket), FWindow(Window) {
        Pending().push_back(this);
        FReadable = new QSocketNotifier(FSocket, QSocketNotifier::Read, this);
        connect(FReadable, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(Deadline, this, [this] { Finish(); });
    }
    ~TSwayFocus() override {
        std::erase(Pending(), this);
        // The notifier goes before its descriptor: closed first, the number
        // could be another file's by the time the notifier lets it go.
        delete FReadable;
        if (FSocket >= 0)
            ::close(FSocket);
    }

    // Whether a request for Window waits for its tree still: it will choose
    // Window, or the dialog that blocks it, when the tree comes. A second
    // start knocks twice (a nudge and a request to show), and focus changes
    // come in bursts.
    static bool Waiting(const QWindow* Window) {
        return std::any_of(Pending().begin(), Pending().end(), [Window](const TSwayFocus* R) {
            return R->FWindow == Window && !R->FCommandSent;
        });
    }

    bool Send(quint32 Type, const QByteArray& Payload) {
        auto const message = SwayIpc::Message(Type, Payload);
        auto const sent =
            ::send(FSocket, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
        return sent == message.size();
    }

private:
    static std::vector<TSwayFocus*>& Pending() {
        static std::vector<TSwayFocus*> pending;
        return pending;
    }

    void Read() {
        char chunk[16384];
        for (;;) {
            auto const got = ::recv(FSocket, chunk, sizeof chunk, 0);
            if (got > 0) {
                FReply.append(chunk, got);
                continue;
            }
            if (got < 0 && (errno == EINTR))
                continue;
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                return Finish(); // closed or failed: nothing more comes
            break;
        }
        if (FReply.size() < HeaderSize)
            return;
        if (!FReply.startsWith("i3-ipc"))
            return Finish();
        quint32 length = 0;
        std::memcpy(&length, FReply.constData() + 6, sizeof length);
        if (length > LargestReply)
            return Finish();
        if (FReply.size() < HeaderSize + qsizetype(length))
            return;
        if (FCommandSent)
            return Finish(); // the command's answer; nothing to do with it
        // The window is chosen now, not when asked: a modal dialog opened
        // meanwhile (the tray's "View Hijri Date" shows the calendar, then its
        // dialog) must not be covered by the window it blocks.
        QWindow* window = FWindow;
        auto* modal = QGuiApplication::modalWindow();
        if (window && modal && modal->isVisible() && BlockedByModal(window, modal))
            window = modal;
        if (!window || !window->isVisible())
            return Finish();
        auto const id = SwayIpc::WindowId(FReply.mid(HeaderSize, length),
                                          QCoreApplication::applicationPid(), window->title());
        FReply.clear();
        if (id < 0 || !Send(RunCommand, "[con_id=" + QByteArray::number(id) + "] focus"))
            return Finish();
        FCommandSent = true;
    }

    void Finish() {
        FReadable->setEnabled(false);
        deleteLater();
    }

    int FSocket;
    QPointer<QWindow> FWindow;
    QSocketNotifier* FReadable = nullptr;
    QByteArray FReply;
    bool FCommandSent = false;
};

void AskSwayToFocus(QWindow* Window) {
    auto const path = qgetenv("SWAYSOCK");
    sockaddr_un address{};
    if (path.isEmpty() || !Window || !Window->isVisible() ||
        size_t(path.size()) >= sizeof address.sun_path || TSwayFocus::Waiting(Window))
        return;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    int const socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return;
    // A local stream socket connects at once or not at all (a refused or
    // full listener): a compositor that does not take the call is left alone.
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return;
    }
    auto* request = new TSwayFocus(socket, Window);
    if (!request->Send(GetTree, {}))
        delete request;
}

} // namespace

namespace SwayIpc {

QByteArray Message(quint32 Type, const QByteArray& Payload) {
    QByteArray message("i3-ipc");
    auto const length = quint32(Payload.size());
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message.append(reinterpret_cast<const char*>(&Type), sizeof Type);
    message.append(Payload);
    return message;
}

qint64 WindowId(const QByteArray& Tree, qint64 Pid, const QString& Title) {
    auto const document = QJsonDocument::fromJson(Tree);
    if (!document.isObject())
        return -1;
    // Walked with a list, not by recursion: the depth is the compositor's.
    QList<QJsonObject> pending{document.object()};
    while (!pending.isEmpty()) {
        auto const node = pending.takeLast();
        auto const name = node.value(QLatin1String("name")).toString();
        // The toolkit adds " — " and the application's display name to a
        // title where one is set.
        if (node.value(QLatin1String("pid")).toInteger(-1) == Pid &&
            (name == Title || name.startsWith(Title + QString::fromUtf8(" \u2014 "))))
            return node.value(QLatin1String("id")).toInteger(-1);
        for (auto const* children : {"nodes", "floating_nodes"}) {
            for (auto const& child : node.value(QLatin1String(children)).toArray())
                pending.append(child.toObject());
        }
    }
    return -1;
}

} // namespace SwayIpc

bool BlockedByModal(const QWindow* Window, const QWindow* Modal) {
    // Whether Ancestor is Of or one of the windows it is transient for.
    auto const within = [](const QWindow* Of, const QWindow* Ancestor) {
        for (auto const* w = Of; w; w = w->transientParent()) {
            if (w == Ancestor)
                return true;
        }
        return false;
    };
    if (!Window || !Modal || within(Window, Modal))
        return false;
    auto const type = Window->type();
    if (type == Qt::Popup || type == Qt::ToolTip)
        return false;
    return Modal->modality() == Qt::ApplicationModal || within(Modal, Window);
}

void BringToFront(QWindow* Window) {
    if (!Window)
        return;
    Window->raise();
    Window->requestActivate();
    AskSwayToFocus(Window);
}

void BringToFront(QWidget* Window) {
    if (!Window)
        return;
    Window->raise();
    Window->activateWindow();
    AskSwayToFocus(Window->windowHandle());
}
