#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

// The tests' own wait for a request that the program never waits for: runs
// the event loop until the request begun by Start calls the Done it was
// handed. False when Start began nothing or Done did not come within
// LimitMs (far beyond every bound the requests keep).
inline bool AwaitRequest(const std::function<bool(std::function<void()> Done)>& Start,
                         int LimitMs = 20000) {
    QEventLoop loop;
    auto done = std::make_shared<bool>(false);
    // A Done that comes after a failed wait finds the loop gone.
    if (!Start([done, waiting = QPointer<QEventLoop>(&loop)] {
            *done = true;
            if (waiting)
                waiting->quit();
        }))
        return false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(LimitMs);
    if (!*done)
        loop.exec();
    return *done;
}
