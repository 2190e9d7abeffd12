#include "platform/EndSignals.h"

#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// A signal handler may do next to nothing: it writes one byte to a pipe,
// which the event loop watches (the self-pipe trick).
int Pipe[2] = {-1, -1};

void OnSignal(int) {
    auto const saved = errno;
    char const byte = 1;
    [[maybe_unused]] auto const written = ::write(Pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void EndOnSignals(QObject* Owner, std::function<void()> End) {
    if (Pipe[0] >= 0 || ::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, Owner);
    QObject::connect(notifier, &QSocketNotifier::activated, Owner, [End = std::move(End)] {
        char bytes[16];
        while (::read(Pipe[0], bytes, sizeof bytes) > 0) {
        }
        End();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // The hang-up of the terminal it was started from, which a session's end
    // (logind) also sends beside SIGTERM; left ignored when started under
    // nohup, as asked.
    struct sigaction hangUp = {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        ::sigaction(SIGHUP, &action, nullptr);
}
