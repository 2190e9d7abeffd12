// Asks for one address with a short deadline and returns from main as soon
// as the request has ended, saying how it ended: for a test that runs it
// while the proxy look-up behind the request cannot finish.

#include "news/NewsTransport.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int DeadlineMs = 500;
    constexpr qint64 MaxBytes = 4096;
    QObject owner;
    HttpGet(QCoreApplication::arguments().value(1), &owner, DeadlineMs, MaxBytes,
            [](const THttpResult& Result) {
                std::puts(Result.Outcome == THttpOutcome::NoReply ? "no reply" : "a reply");
                QCoreApplication::quit();
            });
    return app.exec();
}
