// A news update against the publisher's service on this machine: lighttpd with
// both CGI programs on a loopback port, serving the sample data file.
#include "TLocalNewsService.h"
#include "news/NewsProtocol.h"
#include "news/NewsReply.h"
#include "news/TNewsManager.h"
#include "news/TfrmNews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int Repetitions = 5;

TLocalNewsService* Service = nullptr;

QString Base() {
    return QStringLiteral("http://") + Service->HostAndPort();
}

// Runs the event loop until the request begun by Start has ended.
void Await(const std::function<bool(std::function<void()>)>& Start) {
    QEventLoop wait;
    bool done = false;
    if (!Start([&] {
            done = true;
            wait.quit();
        }))
        return;
    if (!done)
        wait.exec();
}

void Update(TNewsManager& Manager) {
    Await([&](std::function<void()> Done) {
        return Manager.FetchNews(Base() + QLatin1String(NewsRequestPath), NewsRequestN, Done);
    });
    Await([&](std::function<void()> Done) {
        return Manager.FetchSites(Base() + QLatin1String(SitesRequestPath), Done);
    });
}

// The two requests of an update, each a fresh client, a new connection and
// one CGI program started by lighttpd, with both replies parsed.
void BM_FullUpdate(benchmark::State& State) {
    QObject owner;
    TNewsManager manager(&owner);
    for (auto _ : State) {
        Update(manager);
        if (!manager.Connected())
            State.SkipWithError("the service did not answer");
    }
}
BENCHMARK(BM_FullUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(Repetitions);

// The whole of the window's update: both requests and the tree rebuilt.
void BM_FullUpdateAndTree(benchmark::State& State) {
    qputenv(NewsServerVariable, Service->HostAndPort().toLatin1());
    TfrmNews window;
    auto* button = window.findChild<QAbstractButton*>(QStringLiteral("btnUpdate"));
    for (auto _ : State) {
        button->click();
        while (!button->isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_FullUpdateAndTree)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

// The peer: the same two GETs through the toolkit's own client (a fresh
// QNetworkAccessManager each, as the program once used), both replies parsed.
QByteArray QnamGet(const QString& Address) {
    QNetworkAccessManager client;
    std::unique_ptr<QNetworkReply> reply(client.get(QNetworkRequest(QUrl(Address))));
    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished())
        wait.exec();
    return reply->readAll();
}

void BM_FullUpdateQnamPeer(benchmark::State& State) {
    for (auto _ : State) {
        const auto news =
            ParseReply(ReplyText(QnamGet(Base() + QLatin1String(NewsRequestPath) + "?N=3")));
        const auto sites = ParseReply(ReplyText(QnamGet(Base() + QLatin1String(SitesRequestPath))));
        if (!news || !sites)
            State.SkipWithError("the service did not answer");
        else
            benchmark::DoNotOptimize(ParseNewsLines(news->DataLines));
    }
}
BENCHMARK(BM_FullUpdateQnamPeer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(Repetitions);

// The parser alone on a reply of the sample's size.
void BM_ParseNewsReply(benchmark::State& State) {
    const QByteArray body =
        QByteArray(NewsServiceMarker) + "\r\nhttps://www.orvanta.example/news/\r\n" +
        "1406<|>https://www.orvanta.example/news/moonleaf-1.4.html<|>Moonleaf 1.4\r\n"
        "1312<|>https://www.orvanta.example/news/hijri-tables-1446.html<|>Hijri tables\r\n"
        "1207<|>https://www.orvanta.example/news/moon-age.html<|>Better Moon age\r\n";
    for (auto _ : State) {
        const auto reply = ParseReply(ReplyText(body));
        benchmark::DoNotOptimize(ParseNewsLines(reply->DataLines));
    }
}
BENCHMARK(BM_ParseNewsReply)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TLocalNewsService service;
    if (!service.Start()) {
        std::fprintf(stderr, "bench_news: %s\n", qPrintable(service.ErrorText()));
        return 1;
    }
    Service = &service;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
