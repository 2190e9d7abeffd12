// Gregorian-to-Hijri conversion beside ICU's Islamic calendars and libitl on
// the same dates, and the reverse search for every first day of 1440..1460.
#include "engine/Engine.h"

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>

extern "C" {
#include <itl/hijri.h>
}

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int DateCount = 10000;
constexpr int FirstYear = 1800;
constexpr int LastYear = 2300;

const std::vector<TDatePack>& Dates() {
    static const std::vector<TDatePack> dates = [] {
        std::mt19937 random(20241212); // fixed: every run converts the same dates
        std::uniform_int_distribution<int64_t> pick(DayNumber(FirstYear, 1, 1), DayNumber(LastYear, 12, 31));
        std::vector<TDatePack> list;
        for (int i = 0; i < DateCount; ++i)
            list.push_back(DateFromDayNumber(pick(random)));
        return list;
    }();
    return dates;
}

void BM_Moonleaf(benchmark::State& state) {
    auto const& dates = Dates();
    size_t i = 0;
    for (auto _ : state) {
        TDatePack h{};
        GregorianToHijri(dates[i], 0, h);
        benchmark::DoNotOptimize(h);
        i = (i + 1) % dates.size();
    }
}

// ICU needs the moment of the day as milliseconds; taken once per date so
// that only the Islamic calendar's work is timed.
std::vector<UDate> IcuMoments() {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar gregorian(icu::TimeZone::createTimeZone("UTC"), status);
    gregorian.setGregorianChange(-1e300, status); // proleptic, like the engine
    std::vector<UDate> moments;
    for (auto const& d : Dates()) {
        gregorian.clear();
        gregorian.set(d.Year, d.Month - 1, d.Day, 12, 0, 0);
        moments.push_back(gregorian.getTime(status));
    }
    return moments;
}

void IcuIslamic(benchmark::State& state, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone("UTC"), icu::Locale(locale), status));
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU calendar unavailable");
        return;
    }
    auto const moments = IcuMoments();
    size_t i = 0;
    for (auto _ : state) {
        calendar->setTime(moments[i], status);
        auto const day = calendar->get(UCAL_DATE, status);
        auto const month = calendar->get(UCAL_MONTH, status);
        auto const year = calendar->get(UCAL_YEAR, status);
        benchmark::DoNotOptimize(day + month + year);
        i = (i + 1) % moments.size();
    }
}

void BM_IcuAstronomical(benchmark::State& state) { IcuIslamic(state, "en@calendar=islamic"); }
void BM_IcuCivil(benchmark::State& state) { IcuIslamic(state, "en@calendar=islamic-civil"); }

void BM_Libitl(benchmark::State& state) {
    auto const& dates = Dates();
    size_t i = 0;
    for (auto _ : state) {
        sDate h{};
        h_date(&h, dates[i].Day, dates[i].Month, dates[i].Year);
        benchmark::DoNotOptimize(h);
        std::free(h.event); // h_date hands over the list of the day's events
        i = (i + 1) % dates.size();
    }
}

void BM_ReverseSearch1440to1460(benchmark::State& state) {
    for (auto _ : state)
        for (int year = 1440; year <= 1460; ++year)
            for (int month = 1; month <= 12; ++month) {
                TDatePack g{};
                HijriToGregorian(TDatePack{1, month, year}, g, [] { return 0; });
                benchmark::DoNotOptimize(g);
            }
}

BENCHMARK(BM_Moonleaf);
BENCHMARK(BM_IcuAstronomical);
BENCHMARK(BM_IcuCivil);
BENCHMARK(BM_Libitl);
BENCHMARK(BM_ReverseSearch1440to1460)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // CPU time: the machine may be busy with other work while this runs.
        // With repetitions the median stands for the benchmark.
        for (auto const& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// The slowest single search of the range: each target is timed alone, the
// best of a few repetitions, so that noise does not pose as a slow target.
void SlowestReverseSearch() {
    double slowest = 0;
    TDatePack worst{};
    for (int year = 1440; year <= 1460; ++year)
        for (int month = 1; month <= 12; ++month) {
            double best = 1e9;
            for (int repeat = 0; repeat < 5; ++repeat) {
                auto const start = std::chrono::steady_clock::now();
                TDatePack g{};
                HijriToGregorian(TDatePack{1, month, year}, g, [] { return 0; });
                benchmark::DoNotOptimize(g);
                std::chrono::duration<double, std::milli> const took = std::chrono::steady_clock::now() - start;
                best = std::min(best, took.count());
            }
            if (best > slowest) {
                slowest = best;
                worst = TDatePack{1, month, year};
            }
        }
    std::printf("slowest reverse search 1440..1460: %.3f ms (%s), target < 2 ms\n", slowest,
                HijriDateToStr(worst).c_str());
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto const& t = reporter.times;
    auto const ratio = [&](const char* peer) {
        auto const own = t.find("BM_Moonleaf");
        auto const other = t.find(peer);
        if (own != t.end() && other != t.end())
            std::printf("ratio Moonleaf / %s: %.3f\n", peer, own->second / other->second);
    };
    std::printf("\n");
    ratio("BM_IcuAstronomical");
    ratio("BM_IcuCivil");
    ratio("BM_Libitl");
    SlowestReverseSearch();
    benchmark::Shutdown();
    return 0;
}
