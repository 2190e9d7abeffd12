// Requests per second that one lighttpd serves for the news service's
// published replies, against a plain static file of the same size on the
// same server in the same run (the peer), at concurrency 1, 16 and 64. Load
// from wrk (Debian's package) on loopback; each measurement is a few seconds,
// published and peer interleaved (the order flips every round) so that a
// busy moment of the shared machine falls on both alike; the median of the
// rounds is reported. The CGI program, which answers whatever the rewriting
// leaves, is measured after them for the figure the published replies replace.
//
//   bench_news_service [--seconds=S] [--rounds=R]
//
// Other arguments (scripts/bench passes Google Benchmark's) are ignored.
#include "TLocalNewsService.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <sys/prctl.h>
#include <vector>

namespace {

constexpr double TargetRatio = 0.9;
constexpr int PauseMs = 500; // kept-alive connections of the last run close
const int Concurrencies[] = {1, 16, 64};

struct TTarget {
    const char* Name;
    QString Path;
};

struct TLoad {
    double RequestsPerSecond = 0;
    bool Clean = false; // every reply 2xx or 3xx, no socket errors
};

TLoad RunWrk(const QString& Wrk, const QString& Url, int Connections, int Seconds) {
    QProcess wrk;
    wrk.setProcessChannelMode(QProcess::MergedChannels);
    // Should the benchmark be stopped, its load generator stops with it.
    wrk.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // No more threads than the machine's two cores; lighttpd needs one too.
    auto const threads = std::min(Connections, 2);
    wrk.start(Wrk, {QStringLiteral("-t%1").arg(threads), QStringLiteral("-c%1").arg(Connections),
                    QStringLiteral("-d%1s").arg(Seconds), Url});
    TLoad load;
    if (!wrk.waitForFinished((Seconds + 30) * 1000) || wrk.exitCode() != 0)
        return load;
    auto const output = QString::fromLocal8Bit(wrk.readAll());
    static const QRegularExpression rate(QStringLiteral("Requests/sec:\\s+([0-9.]+)"));
    auto const match = rate.match(output);
    load.RequestsPerSecond = match.hasMatch() ? match.captured(1).toDouble() : 0;
    load.Clean = match.hasMatch() && !output.contains(QLatin1String("Non-2xx")) &&
                 !output.contains(QLatin1String("Socket errors"));
    return load;
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    auto const n = Values.size();
    return n == 0 ? 0 : n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

int Option(const QStringList& Arguments, const QString& Name, int Default) {
    for (auto const& a : Arguments)
        if (a.startsWith(Name))
            return std::max(1, a.mid(Name.size()).toInt());
    return Default;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    auto const arguments = app.arguments();
    auto const seconds = Option(arguments, QStringLiteral("--seconds="), 3);
    auto const rounds = Option(arguments, QStringLiteral("--rounds="), 5);

    auto const wrk = QStandardPaths::findExecutable(QStringLiteral("wrk"));
    if (wrk.isEmpty()) {
        std::fprintf(stderr, "bench_news_service: wrk is not installed (scripts/setup)\n");
        return 1;
    }
    TLocalNewsService service(TLocalNewsService::SampleDataFile(),
                              TLocalNewsService::TMode::Published);
    if (!service.Start()) {
        std::fprintf(stderr, "bench_news_service: %s\n", qPrintable(service.ErrorText()));
        return 1;
    }
    // The peer: a file of exactly the published reply's size, served by the
    // same lighttpd with nothing of the news service's configuration on it.
    QFile reply(service.DocumentRoot() + QStringLiteral("/published/news-3.txt"));
    QFile peer(service.DocumentRoot() + QStringLiteral("/peer.txt"));
    if (!reply.open(QIODevice::ReadOnly) || !peer.open(QIODevice::WriteOnly) ||
        peer.write(QByteArray(reply.size(), 'x')) != reply.size()) {
        std::fprintf(stderr, "bench_news_service: cannot place the peer file\n");
        return 1;
    }
    peer.close();

    auto const base = QStringLiteral("http://") + service.HostAndPort();
    const std::vector<TTarget> targets = {
        {"published", QStringLiteral("/cgi-bin/OrvantaAppNewsBlock.cgi?N=3")},
        {"static peer", QStringLiteral("/peer.txt")},
        // A query form the rewriting leaves alone: the CGI program answers.
        {"CGI program", QStringLiteral("/cgi-bin/OrvantaAppNewsBlock.cgi?N=03")},
    };
    std::printf("news service load: lighttpd on %s, reply %lld bytes, wrk %d s a run, %d rounds\n",
                qPrintable(service.HostAndPort()), static_cast<long long>(reply.size()), seconds,
                rounds);
    std::fflush(stdout);

    // Published against the peer, interleaved. The CGI program is measured
    // after them, once per concurrency: its processes still running after a
    // run would weigh on the next one.
    std::map<std::pair<int, int>, std::vector<double>> rates; // (concurrency, target)
    bool clean = true;
    auto const measure = [&](int C, int T) {
        QThread::msleep(PauseMs);
        auto const load = RunWrk(wrk, base + targets[T].Path, C, seconds);
        clean = clean && load.Clean;
        rates[{C, T}].push_back(load.RequestsPerSecond);
        std::fprintf(stderr, "  c=%d, %s: %.0f requests/s%s\n", C, targets[T].Name,
                     load.RequestsPerSecond, load.Clean ? "" : " (errors)");
    };
    for (int round = 0; round < rounds; ++round)
        for (int c : Concurrencies) {
            measure(c, round % 2 ? 1 : 0);
            measure(c, round % 2 ? 0 : 1);
        }
    for (int c : Concurrencies)
        measure(c, 2);

    std::printf("\n%-12s %12s %12s %8s %12s %10s\n", "concurrency", "published", "static peer",
                "ratio", "CGI program", "CGI ratio");
    bool met = true;
    for (int c : Concurrencies) {
        auto const published = Median(rates[{c, 0}]);
        auto const staticPeer = Median(rates[{c, 1}]);
        auto const cgi = Median(rates[{c, 2}]);
        auto const ratio = staticPeer > 0 ? published / staticPeer : 0;
        met = met && ratio >= TargetRatio;
        std::printf("%-12d %12.0f %12.0f %8.2f %12.0f %10.3f\n", c, published, staticPeer, ratio,
                    cgi, staticPeer > 0 ? cgi / staticPeer : 0);
    }
    std::printf("\nratio published / static peer (requests/s, medians): target >= %.1f, %s\n",
                TargetRatio, met ? "met" : "NOT met");
    if (!clean)
        std::printf("some runs had non-2xx replies or socket errors: the figures are suspect\n");
    return clean ? 0 : 1;
}
