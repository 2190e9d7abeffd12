// The conversion inside a process that runs Qt Widgets, beside a plain
// process: after QApplication starts and a window is shown, the wide vector
// registers may be left in a state that slows every SSE instruction, which
// is all the engine's arithmetic. Runs itself as child processes in turns,
// plain and Qt, and prints the medians and their ratio.
//   bench_engine_in_qt            five rounds of both, then the ratios
//   bench_engine_in_qt --plain    one measurement without Qt
//   bench_engine_in_qt --qt       one measurement with a shown window
//   bench_engine_in_qt --dirty    one measurement without Qt, the upper
//                                 halves made dirty before every conversion
//                                 (the worst a caller can do; on CPUs with
//                                 AVX only)
#include "engine/Engine.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

bool dirty = false;

// Writes all 256 bits of a vector register and leaves them so.
void DirtyUpperHalves() {
#if defined(__x86_64__)
    if (dirty)
        asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" : : : "xmm15");
#endif
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds per page: the conversions of a month (every day and the
// header's first and last, 33 for 31 days) over the 120 months of
// 2020..2029, each the first time it is shown, first thing in the process;
// then nanoseconds per conversion over random days of 1800..2300 (passes
// after a first that fills what the engine remembers).
void Measure() {
    std::mt19937 random(20241212);
    std::uniform_int_distribution<int64_t> pick(DayNumber(1800, 1, 1), DayNumber(2300, 12, 31));
    std::vector<TDatePack> dates;
    for (int i = 0; i < 10000; ++i)
        dates.push_back(DateFromDayNumber(pick(random)));
    std::vector<double> perPage;
    for (int year = 2020; year <= 2029; ++year)
        for (int month = 1; month <= 12; ++month) {
            auto const length = DaysInGregorianMonth(year, month);
            auto const start = ThreadSeconds();
            TDatePack h{};
            GregorianToHijri(TDatePack{1, month, year}, 0, h);
            GregorianToHijri(TDatePack{length, month, year}, 0, h);
            for (int day = 1; day <= length; ++day) {
                DirtyUpperHalves();
                GregorianToHijri(TDatePack{day, month, year}, 0, h);
            }
            asm volatile("" : : "r"(&h) : "memory");
            perPage.push_back((ThreadSeconds() - start) * 1e6);
        }
    std::vector<double> perConversion;
    for (int pass = 0; pass < 4; ++pass) {
        auto const start = ThreadSeconds();
        for (auto const& d : dates) {
            DirtyUpperHalves();
            TDatePack h{};
            GregorianToHijri(d, 0, h);
            asm volatile("" : : "r"(&h) : "memory");
        }
        if (pass > 0)
            perConversion.push_back((ThreadSeconds() - start) * 1e9 / dates.size());
    }
    // Every reverse search of the dialog, day 1 of each month of 1215..6060,
    // once each: the 99th percentile, less exposed to preemption than the
    // slowest.
    std::vector<double> perSearch;
    for (int year = 1215; year <= 6060; ++year)
        for (int month = 1; month <= 12; ++month) {
            auto const start = ThreadSeconds();
            TDatePack g{};
            HijriToGregorian(TDatePack{1, month, year}, g, [] { return 0; });
            asm volatile("" : : "r"(&g) : "memory");
            perSearch.push_back((ThreadSeconds() - start) * 1e3);
        }
    std::sort(perSearch.begin(), perSearch.end());
    std::printf("%.1f %.2f %.4f\n", Median(perConversion), Median(perPage),
                perSearch[perSearch.size() * 99 / 100]);
}

} // namespace

int main(int argc, char** argv) {
    std::string const mode = argc > 1 ? argv[1] : "";
    if (mode == "--plain") {
        Measure();
        return 0;
    }
    if (mode == "--dirty") {
        dirty = __builtin_cpu_supports("avx");
        Measure();
        return 0;
    }
    if (mode == "--qt") {
        QApplication app(argc, argv);
        QLabel window("Moonleaf");
        window.resize(388, 400);
        window.show();
        // Measured from the event loop once the window has been painted, as
        // the program converts a page.
        QTimer::singleShot(200, [&] {
            Measure();
            app.quit();
        });
        return app.exec();
    }
    std::vector<double> plainSearch, qtSearch, dirtySearch;
    std::vector<double> plainConversion, plainPage, qtConversion, qtPage, dirtyConversion,
        dirtyPage;
    for (int round = 0; round < 5; ++round)
        for (auto const* which : {"--plain", "--qt", "--dirty"}) {
            auto const command = std::string(argv[0]) + " " + which;
            auto* pipe = popen(command.c_str(), "r");
            double conversion = 0, page = 0, search = 0;
            if (!pipe || std::fscanf(pipe, "%lf %lf %lf", &conversion, &page, &search) != 3) {
                std::fprintf(stderr, "%s gave no figures\n", command.c_str());
                return 1;
            }
            pclose(pipe);
            auto const kind = std::string(which);
            (kind == "--plain" ? plainConversion
             : kind == "--qt"  ? qtConversion
                               : dirtyConversion)
                .push_back(conversion);
            (kind == "--plain" ? plainPage : kind == "--qt" ? qtPage : dirtyPage).push_back(page);
            (kind == "--plain" ? plainSearch
             : kind == "--qt"  ? qtSearch
                               : dirtySearch)
                .push_back(search);
        }
    auto const pc = Median(plainConversion), qc = Median(qtConversion);
    auto const pp = Median(plainPage), qp = Median(qtPage);
    std::printf("one conversion: plain %.1f ns, in Qt %.1f ns, ratio %.2f\n", pc, qc, qc / pc);
    std::printf("a page's 33 conversions: plain %.2f us, in Qt %.2f us, ratio %.2f\n", pp, qp,
                qp / pp);
    std::printf("dirty upper halves before each conversion: %.1f ns (%.2f), page %.2f us (%.2f)\n",
                Median(dirtyConversion), Median(dirtyConversion) / pc, Median(dirtyPage),
                Median(dirtyPage) / pp);
    std::printf("reverse search of 1215..6060, 99th percentile: plain %.4f ms, in Qt %.4f ms, "
                "dirty %.4f ms\n",
                Median(plainSearch), Median(qtSearch), Median(dirtySearch));
    std::printf(
        "target: ratio at most 1.1 (medians of five runs each, in turns; thread CPU time)\n");
    return 0;
}
