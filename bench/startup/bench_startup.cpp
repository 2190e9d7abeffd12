// Start-up time, memory and idle cost of Moonleaf beside a bare Qt Widgets
// program that shows one window, in the same run, on the same display.
//   time from start to the window painted: at most 1.2 x the baseline
//   resident memory after 10 s idle: at most the baseline's + 5 MiB
//   CPU over 60 s idle in the tray: under 0.5 % of one core
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int IdleSecondsForMemory = 10;
constexpr int IdleSecondsForCpu = 60;
constexpr int StartPairs = 21;

// A fresh configuration (window shown or in the tray, no news) and a
// run-time folder of its own, so that no other copy is in the way.
struct TSandbox {
    QTemporaryDir Config;
    QTemporaryDir Runtime;
    explicit TSandbox(bool InTray) {
        QFile file(Config.filePath(QStringLiteral("Moonleaf.ini")));
        file.open(QIODevice::WriteOnly);
        file.write(InTray ? "[General]\nMaximise=1\nNewsOnStart=0\n"
                          : "[General]\nMaximise=0\nNewsOnStart=0\n");
    }
    QProcessEnvironment Environment() const {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        env.insert(QStringLiteral("MOONLEAF_STARTUP_TRACE"), QStringLiteral("1"));
        env.insert(QStringLiteral("MOONLEAF_NEWS_SERVER"), QStringLiteral("127.0.0.1:1"));
        return env;
    }
};

// Starts Program and returns once it says it has painted; -1 on failure.
double StartUntilPainted(QProcess& Process, const char* Program, const TSandbox& Sandbox) {
    Process.setProcessEnvironment(Sandbox.Environment());
    Process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    Process.start(QString::fromUtf8(Program), {});
    Process.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!said.contains("painted")) {
        if (!Process.waitForReadyRead(10000))
            return -1;
        said += Process.readAllStandardError();
    }
    return clock.nsecsElapsed() / 1e9;
}

void Stop(QProcess& Process) {
    Process.kill();
    Process.waitForFinished();
}

void BM_StartToPaint(benchmark::State& State, const char* Program) {
    for (auto _ : State) {
        TSandbox sandbox(false);
        QProcess process;
        auto const seconds = StartUntilPainted(process, Program, sandbox);
        Stop(process);
        if (seconds < 0) {
            State.SkipWithError("the program did not paint");
            return;
        }
        State.SetIterationTime(seconds);
    }
}

long ResidentKiB(qint64 Pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (auto const& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// User and system time of a process, in seconds.
double CpuSeconds(qint64 Pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    auto const text = stat.readAll();
    // Fields after the command name, which may hold blanks, in parentheses.
    auto const fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    auto const ticks =
        fields.value(11).toLongLong() + fields.value(12).toLongLong(); // utime, stime
    return static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
}

// The shared libraries (and plug-ins) a process has mapped, by file name.
QSet<QString> MappedLibraries(qint64 Pid) {
    QSet<QString> names;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(Pid));
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    for (auto const& line : maps.readAll().split('\n')) {
        auto const slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            names.insert(QFileInfo(QString::fromUtf8(line.mid(slash))).fileName());
    }
    return names;
}

long IdleResident(const char* Program) {
    TSandbox sandbox(false);
    QProcess process;
    if (StartUntilPainted(process, Program, sandbox) < 0)
        return -1;
    QThread::sleep(IdleSecondsForMemory);
    auto const kib = ResidentKiB(process.processId());
    Stop(process);
    return kib;
}

double IdleCpuPercent(const char* Program) {
    TSandbox sandbox(true);
    QProcess process;
    process.setProcessEnvironment(sandbox.Environment());
    process.start(QString::fromUtf8(Program), {});
    if (!process.waitForStarted())
        return -1;
    QThread::sleep(3); // past the start-up work
    auto const before = CpuSeconds(process.processId());
    QThread::sleep(IdleSecondsForCpu);
    auto const after = CpuSeconds(process.processId());
    Stop(process);
    return 100 * (after - before) / IdleSecondsForCpu;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_StartToPaint/baseline", BM_StartToPaint, BASELINE_PROGRAM)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("BM_StartToPaint/moonleaf", BM_StartToPaint, MOONLEAF_PROGRAM)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::Initialize(&argc, argv);
    // One start of each first: font and file caches warm for both alike.
    // It also tells what each has mapped when it has painted: whatever
    // Moonleaf maps beyond the bare window was loaded for its first paint.
    QSet<QString> mapped[2];
    for (int own : {0, 1}) {
        TSandbox sandbox(false);
        QProcess process;
        if (StartUntilPainted(process, own ? MOONLEAF_PROGRAM : BASELINE_PROGRAM, sandbox) >= 0)
            mapped[own] = MappedLibraries(process.processId());
        Stop(process);
    }
    auto beyond = QStringList((mapped[1] - mapped[0]).values());
    beyond.sort();
    std::printf("libraries mapped at first paint: baseline %lld, Moonleaf %lld; beyond the "
                "baseline: %s\n",
                static_cast<long long>(mapped[0].size()), static_cast<long long>(mapped[1].size()),
                beyond.isEmpty() ? "none" : qPrintable(beyond.join(QStringLiteral(", "))));
    benchmark::RunSpecifiedBenchmarks();

    // The ratio from starts taken in turns, baseline and Moonleaf, and their
    // medians: a start costs tens of milliseconds, and the machine's own
    // noise comes in bursts that would otherwise fall on one side.
    std::vector<double> baseline;
    std::vector<double> moonleaf;
    std::vector<double> baselineCpu;
    std::vector<double> moonleafCpu;
    for (int pair = 0; pair < StartPairs; ++pair) {
        for (auto const* program : {BASELINE_PROGRAM, MOONLEAF_PROGRAM}) {
            TSandbox sandbox(false);
            QProcess process;
            auto const seconds = StartUntilPainted(process, program, sandbox);
            auto const cpu = CpuSeconds(process.processId());
            Stop(process);
            bool const own = std::string_view(program) == MOONLEAF_PROGRAM;
            (own ? moonleaf : baseline).push_back(seconds);
            (own ? moonleafCpu : baselineCpu).push_back(cpu);
        }
    }
    auto const median = [](std::vector<double> Values) {
        std::sort(Values.begin(), Values.end());
        return Values[Values.size() / 2];
    };
    std::printf(
        "\nstart to painted, median of %d starts in turns: baseline %.1f ms, Moonleaf %.1f ms\n",
        StartPairs, 1000 * median(baseline), 1000 * median(moonleaf));
    std::printf("start to painted: Moonleaf / baseline = %.2f (target at most 1.2)\n",
                median(moonleaf) / median(baseline));
    std::printf("CPU time to painted, medians: baseline %.1f ms, Moonleaf %.1f ms, ratio %.2f\n",
                1000 * median(baselineCpu), 1000 * median(moonleafCpu),
                median(moonleafCpu) / median(baselineCpu));

    auto const baseKiB = IdleResident(BASELINE_PROGRAM);
    auto const ownKiB = IdleResident(MOONLEAF_PROGRAM);
    std::printf("resident after %d s idle: baseline %.1f MiB, Moonleaf %.1f MiB, difference %.1f "
                "MiB (target at most 5)\n",
                IdleSecondsForMemory, baseKiB / 1024.0, ownKiB / 1024.0,
                (ownKiB - baseKiB) / 1024.0);
    std::printf("CPU over %d s idle in the tray: %.3f %% of one core (target under 0.5)\n",
                IdleSecondsForCpu, IdleCpuPercent(MOONLEAF_PROGRAM));
    benchmark::Shutdown();
    return 0;
}
