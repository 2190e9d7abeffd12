// Requests per second that one lighttpd serves for the news service's
// published replies, against a plain static file of the same size on the
// same server in the same run (the peer), at concurrency 1, 16 and 64. Load
// from wrk (Debian's package) on loopback.
//
// The machine is shared, so one run of either says little: published and
// peer run in pairs, back to back with the order flipping every round, and
// the ratio is the median of the pairs' ratios, each pair having met the same
// moment of the machine. lighttpd's own CPU time per request, read from
// /proc, is printed beside it: it hardly depends on what else runs. The CGI
// program, which answers whatever the rewriting leaves, is measured last for
// the figure the published replies replace.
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
#include <unistd.h>
#include <vector>

namespace {

constexpr double TargetRatio = 0.9;
constexpr int PauseMs = 300; // kept-alive connections of the last run close
const int Concurrencies[] = {1, 16, 64};
enum { Published, Peer, Cgi };
const char* const TargetNames[] = {"published", "static peer", "CGI program"};

struct TLoad {
    double RequestsPerSecond = 0;
    double CpuMicrosPerRequest = 0; // lighttpd's user and system time
    bool Clean = false;             // every reply 2xx or 3xx, no socket errors
};

// lighttpd's CPU time so far, in seconds.
double CpuSeconds(qint64 Pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    auto const text = QString::fromLatin1(stat.readAll());
    // Fields after the command name, which ends with the last ')'.
    auto const fields = text.mid(text.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (fields.size() < 13)
        return 0;
    // utime and stime are fields 14 and 15 of the line, 12 and 13 here.
    return (fields[11].toDouble() + fields[12].toDouble()) / ::sysconf(_SC_CLK_TCK);
}

TLoad RunWrk(const QString& Wrk, const QString& Url, int Connections, int Seconds, qint64 Server) {
    QProcess wrk;
    wrk.setProcessChannelMode(QProcess::MergedChannels);
    // Should the benchmark be stopped, its load generator stops with it.
    wrk.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // No more threads than the machine's two cores; lighttpd needs one too.
    auto const threads = std::min(Connections, 2);
    auto const cpuBefore = CpuSeconds(Server);
    wrk.start(Wrk, {QStringLiteral("-t%1").arg(threads), QStringLiteral("-c%1").arg(Connections),
                    QStringLiteral("-d%1s").arg(Seconds), Url});
    TLoad load;
    if (!wrk.waitForFinished((Seconds + 30) * 1000) || wrk.exitCode() != 0)
        return load;
    auto const cpu = CpuSeconds(Server) - cpuBefore;
    auto const output = QString::fromLocal8Bit(wrk.readAll());
    static const QRegularExpression rate(QStringLiteral("Requests/sec:\\s+([0-9.]+)"));
    static const QRegularExpression total(QStringLiteral("([0-9]+) requests in"));
    auto const rateMatch = rate.match(output);
    auto const totalMatch = total.match(output);
    load.RequestsPerSecond = rateMatch.hasMatch() ? rateMatch.captured(1).toDouble() : 0;
    auto const requests = totalMatch.hasMatch() ? totalMatch.captured(1).toDouble() : 0;
    load.CpuMicrosPerRequest = requests > 0 ? cpu * 1e6 / requests : 0;
    load.Clean = rateMatch.hasMatch() && !output.contains(QLatin1String("Non-2xx")) &&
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
    auto const seconds = Option(arguments, QStringLiteral("--seconds="), 2);
    auto const rounds = Option(arguments, QStringLiteral("--rounds="), 9);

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
    const QString paths[] = {
        QStringLiteral("/cgi-bin/OrvantaAppNewsBlock.cgi?N=3"),
        QStringLiteral("/peer.txt"),
        // A query form the rewriting leaves alone: the CGI program answers.
        QStringLiteral("/cgi-bin/OrvantaAppNewsBlock.cgi?N=03"),
    };
    std::printf("news service load: lighttpd on %s, reply %lld bytes, wrk %d s a run, %d rounds\n",
                qPrintable(service.HostAndPort()), static_cast<long long>(reply.size()), seconds,
                rounds);
    std::fflush(stdout);

    std::map<std::pair<int, int>, std::vector<TLoad>> loads; // (concurrency, target)
    std::map<int, std::vector<double>> pairRatios;           // concurrency
    bool clean = true;
    auto const measure = [&](int C, int T) {
        QThread::msleep(PauseMs);
        auto const load = RunWrk(wrk, base + paths[T], C, seconds, service.ProcessId());
        clean = clean && load.Clean;
        loads[{C, T}].push_back(load);
        std::fprintf(stderr, "  c=%d, %s: %.0f requests/s, %.1f us CPU a request%s\n", C,
                     TargetNames[T], load.RequestsPerSecond, load.CpuMicrosPerRequest,
                     load.Clean ? "" : " (errors)");
        return load.RequestsPerSecond;
    };
    for (int round = 0; round < rounds; ++round)
        for (int c : Concurrencies) {
            double published = 0, staticPeer = 0;
            if (round % 2) {
                staticPeer = measure(c, Peer);
                published = measure(c, Published);
            } else {
                published = measure(c, Published);
                staticPeer = measure(c, Peer);
            }
            if (staticPeer > 0)
                pairRatios[c].push_back(published / staticPeer);
        }
    // After the comparison: CGI processes still running after a run would
    // weigh on the next one.
    for (int c : Concurrencies)
        measure(c, Cgi);

    auto const median = [&](int C, int T, double TLoad::*Field) {
        std::vector<double> values;
        for (auto const& load : loads[{C, T}])
            values.push_back(load.*Field);
        return Median(values);
    };
    std::printf("\n%-5s | %-29s | %-25s | %-18s\n", "", "requests/s (median)",
                "lighttpd CPU us a request", "ratio to the peer");
    std::printf("%-5s | %9s %9s %9s | %8s %8s %7s | %8s %9s\n", "c", "published", "peer", "CGI",
                "publ.", "peer", "CGI", "requests", "CPU/req");
    bool met = true;
    for (int c : Concurrencies) {
        auto const ratio = Median(pairRatios[c]);
        met = met && ratio >= TargetRatio;
        auto const cpuPublished = median(c, Published, &TLoad::CpuMicrosPerRequest);
        auto const cpuPeer = median(c, Peer, &TLoad::CpuMicrosPerRequest);
        std::printf("%-5d | %9.0f %9.0f %9.0f | %8.1f %8.1f %7.0f | %8.2f %9.2f\n", c,
                    median(c, Published, &TLoad::RequestsPerSecond),
                    median(c, Peer, &TLoad::RequestsPerSecond),
                    median(c, Cgi, &TLoad::RequestsPerSecond), cpuPublished, cpuPeer,
                    median(c, Cgi, &TLoad::CpuMicrosPerRequest), ratio,
                    cpuPeer > 0 ? cpuPublished / cpuPeer : 0);
    }
    std::printf("\nrequests/s published / static peer (median of %d back-to-back pairs): "
                "target >= %.1f, %s\n",
                rounds, TargetRatio, met ? "met" : "NOT met");
    if (!clean)
        std::printf("some runs had non-2xx replies or socket errors: the figures are suspect\n");
    return clean ? 0 : 1;
}
