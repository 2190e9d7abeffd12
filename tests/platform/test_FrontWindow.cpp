#include "platform/FrontWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray Header(quint32 Length, quint32 Type) {
    QByteArray header("i3-ipc");
    header.append(reinterpret_cast<const char*>(&Length), 4);
    header.append(reinterpret_cast<const char*>(&Type), 4);
    return header;
}

// A tree as sway tells it: outputs, workspaces, tiled nodes and floating ones.
QByteArray Tree(qint64 Pid) {
    return QStringLiteral(R"({"id": 1, "type": "root", "name": "root", "nodes": [
        {"id": 3, "type": "output", "name": "HEADLESS-1", "nodes": [
          {"id": 4, "type": "workspace", "name": "1", "nodes": [
            {"id": 9, "type": "con", "name": "Select Hijri date", "pid": 1, "nodes": []}],
           "floating_nodes": [
            {"id": 40, "type": "floating_con", "name": "Veruz Ididadoz", "pid": %1, "nodes": []},
            {"id": 42, "type": "floating_con", "name": "Select Hijri date", "pid": %1,
             "nodes": [], "floating_nodes": []},
            {"id": 44, "type": "floating_con", "name": "Preferences \u2014 Moonleaf", "pid": %1}]}]}]})")
        .arg(Pid)
        .toUtf8();
}

// The compositor's end of one connection, without blocking the event loop
// the request runs on.
class TPeer {
public:
    explicit TPeer(const QString& Path) {
        FListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        auto const path = Path.toLocal8Bit();
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        Bound =
            ::bind(FListener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(FListener, 4) == 0;
    }
    ~TPeer() {
        if (FConnection >= 0)
            ::close(FConnection);
        ::close(FListener);
    }
    bool Accept() {
        QDeadlineTimer deadline(3000);
        while (FConnection < 0 && !deadline.hasExpired()) {
            FConnection = ::accept4(FListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return FConnection >= 0;
    }
    // Count bytes, or what came until the client closed or the time ran out.
    QByteArray Read(qsizetype Count, int Milliseconds = 3000) {
        QByteArray got;
        QDeadlineTimer deadline(Milliseconds);
        while (got.size() < Count && !deadline.hasExpired()) {
            char chunk[4096];
            auto const n = ::recv(FConnection, chunk,
                                  size_t(std::min<qsizetype>(Count - got.size(), 4096)), 0);
            if (n > 0) {
                got.append(chunk, n);
                continue;
            }
            if (n == 0) {
                FClosed = true;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return got;
    }
    void Write(const QByteArray& Data) const {
        QCOMPARE(::send(FConnection, Data.constData(), size_t(Data.size()), MSG_NOSIGNAL),
                 Data.size());
    }
    // Whether another client connects within the time (and is let go).
    bool AnotherConnects(int Milliseconds) {
        QDeadlineTimer deadline(Milliseconds);
        while (!deadline.hasExpired()) {
            auto const other = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (other >= 0) {
                ::close(other);
                return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
    }
    // Whether the client hung up within the time.
    bool ClosedWithin(int Milliseconds) {
        Read(1 << 20, Milliseconds);
        return FClosed;
    }
    bool Bound = false;

private:
    int FListener = -1;
    int FConnection = -1;
    bool FClosed = false;
};

// A compositor's socket of the test's own, and the program's main window:
// SWAYSOCK names the socket while the fixture lives, also when a check fails
// half-way, so that no later test asks a socket that is gone.
struct TSway {
    TSway() {
        qputenv("SWAYSOCK", Path.toLocal8Bit());
        Window.setWindowTitle(QStringLiteral("Veruz Ididadoz"));
        Window.show();
    }
    ~TSway() { qunsetenv("SWAYSOCK"); }
    QTemporaryDir Folder;
    QString const Path = Folder.filePath(QStringLiteral("sway-ipc.sock"));
    TPeer Peer{Path};
    QWidget Window;
};

} // namespace

class TestFrontWindow : public QObject {
    Q_OBJECT

private slots:
    void message() {
        QCOMPARE(SwayIpc::Message(4, {}), Header(0, 4));
        QCOMPARE(SwayIpc::Message(0, "[con_id=7] focus"), Header(16, 0) + "[con_id=7] focus");
    }

    void windowId_data() {
        QTest::addColumn<QByteArray>("Tree");
        QTest::addColumn<QString>("Title");
        QTest::addColumn<qint64>("Id");
        auto const own = Tree(QCoreApplication::applicationPid());
        // Another program's window of the same title comes first in the
        // walk's order; only this process's counts.
        QTest::newRow("a floating dialog")
            << own << QStringLiteral("Select Hijri date") << qint64(42);
        QTest::newRow("the main window") << own << QStringLiteral("Veruz Ididadoz") << qint64(40);
        QTest::newRow("with the display name added")
            << own << QStringLiteral("Preferences") << qint64(44);
        QTest::newRow("a title only a prefix of")
            << own << QStringLiteral("Select Hijri") << qint64(-1);
        QTest::newRow("another process's windows")
            << Tree(QCoreApplication::applicationPid() + 1) << QStringLiteral("Select Hijri date")
            << qint64(-1);
        QTest::newRow("not a tree")
            << QByteArray("[1, 2") << QStringLiteral("Veruz Ididadoz") << qint64(-1);
        QTest::newRow("an empty reply")
            << QByteArray() << QStringLiteral("Veruz Ididadoz") << qint64(-1);
    }
    void windowId() {
        QFETCH(QByteArray, Tree);
        QFETCH(QString, Title);
        QFETCH(qint64, Id);
        QCOMPARE(SwayIpc::WindowId(Tree, QCoreApplication::applicationPid(), Title), Id);
    }

    // What the compositor answers to the tree request, and the command that
    // must follow; in every case the request ends and hangs up by itself.
    void askSway_data() {
        QTest::addColumn<QByteArray>("Answer"); // null: none at all
        QTest::addColumn<bool>("InPieces");
        QTest::addColumn<bool>("DialogMeanwhile");
        QTest::addColumn<QByteArray>("Command");
        auto const tree = Tree(QCoreApplication::applicationPid());
        auto const answer = Header(quint32(tree.size()), 4) + tree;
        QTest::newRow("the window is in the tree")
            << answer << false << false << QByteArray("[con_id=40] focus");
        QTest::newRow("answered in pieces")
            << answer << true << false << QByteArray("[con_id=40] focus");
        // The tray's "View Hijri Date" shows the calendar and opens the
        // dialog at once: the calendar must not come over its own dialog.
        QTest::newRow("a modal dialog opened meanwhile")
            << answer << false << true << QByteArray("[con_id=42] focus");
        auto const other = Tree(QCoreApplication::applicationPid() + 1);
        QTest::newRow("not in the tree")
            << Header(quint32(other.size()), 4) + other << false << false << QByteArray();
        QTest::newRow("a reply too large to read")
            << Header(0xfffffff0u, 4) << false << false << QByteArray();
        QTest::newRow("not the protocol")
            << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n") << false << false << QByteArray();
        QTest::newRow("no answer") << QByteArray() << false << false << QByteArray();
    }
    void askSway() {
        QFETCH(QByteArray, Answer);
        QFETCH(bool, InPieces);
        QFETCH(bool, DialogMeanwhile);
        QFETCH(QByteArray, Command);
        TSway fixture;
        auto& sway = fixture.Peer;
        QVERIFY(sway.Bound);

        BringToFront(&fixture.Window);
        QDialog dialog(&fixture.Window);
        dialog.setWindowTitle(QStringLiteral("Select Hijri date"));
        dialog.setWindowModality(Qt::WindowModal);
        if (DialogMeanwhile)
            dialog.show();
        QVERIFY(sway.Accept());
        QCOMPARE(sway.Read(14), Header(0, 4));
        if (InPieces) {
            sway.Write(Answer.left(10));
            QTest::qWait(50);
            sway.Write(Answer.mid(10, 300));
            QTest::qWait(50);
            sway.Write(Answer.mid(310));
        } else if (!Answer.isEmpty()) {
            sway.Write(Answer);
        }
        if (!Command.isEmpty()) {
            QCOMPARE(sway.Read(14 + Command.size()), Header(quint32(Command.size()), 0) + Command);
            sway.Write(Header(18, 0) + R"([{"success":true}])");
        }
        // Within the request's own two seconds, never left open.
        QVERIFY(sway.ClosedWithin(4000));
    }

    // A request still waiting for its tree covers the next for the same
    // window; once its command is sent, a new one asks again.
    void oneRequestAtATime() {
        TSway fixture;
        auto& sway = fixture.Peer;
        auto* const window = &fixture.Window;
        QVERIFY(sway.Bound);

        BringToFront(window);
        BringToFront(window);
        QVERIFY(sway.Accept());
        QVERIFY(!sway.AnotherConnects(300));
        QCOMPARE(sway.Read(14), Header(0, 4));
        auto const tree = Tree(QCoreApplication::applicationPid());
        sway.Write(Header(quint32(tree.size()), 4) + tree);
        QByteArray const command("[con_id=40] focus");
        QCOMPARE(sway.Read(14 + command.size()), Header(quint32(command.size()), 0) + command);
        BringToFront(window);
        QVERIFY(sway.AnotherConnects(3000));
    }

    // Elsewhere (no sway, or its socket gone) the toolkit's own request is all.
    void noSway() {
        QTemporaryDir folder;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Veruz Ididadoz"));
        window.show();
        qunsetenv("SWAYSOCK");
        BringToFront(&window);
        qputenv("SWAYSOCK", folder.filePath(QStringLiteral("gone.sock")).toLocal8Bit());
        BringToFront(&window);
        qputenv("SWAYSOCK", QByteArray(200, 'x'));
        BringToFront(&window);
        qunsetenv("SWAYSOCK");
        QVERIFY(window.isVisible());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestFrontWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_FrontWindow.moc"
