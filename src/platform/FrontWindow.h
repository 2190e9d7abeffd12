#pragma once

#include <QByteArray>
#include <QString>

class QWidget;
class QWindow;

// Raises Window and asks for the focus for it: the toolkit's raise and its
// activation request (xdg-activation on Wayland), and on sway also a focus
// command over sway's own IPC socket. sway 1.7, the one Debian 12 ships,
// focuses a window that asks through xdg-activation without raising it (a
// floating dialog stays drawn under the window just clicked), and with its
// default focus_on_window_activation "urgent" does not focus it at all. The
// command only goes where the user's own action asked for the window: a
// menu item, a click on a window its modal dialog blocks, a second start.
void BringToFront(QWidget* Window);
void BringToFront(QWindow* Window);

// Whether the modal window Modal blocks Window: a window it is transient for,
// or with an application-modal dialog any other ordinary window. The
// dialog's own popups (a list's drop-down) and the windows above it are not
// blocked.
bool BlockedByModal(const QWindow* Window, const QWindow* Modal);

// sway's IPC (the i3 protocol), apart for tests.
namespace SwayIpc {

// One message: "i3-ipc", the payload's length and the message type, both
// 32-bit in the machine's byte order, then the payload.
QByteArray Message(quint32 Type, const QByteArray& Payload);

// The container id of the window titled Title that process Pid shows, from
// a get_tree reply; -1 when there is none or the reply is not a tree.
qint64 WindowId(const QByteArray& Tree, qint64 Pid, const QString& Title);

} // namespace SwayIpc
