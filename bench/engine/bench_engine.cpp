// Gregorian-to-Hijri conversion beside ICU's Islamic calendars and libitl on
// the same dates (random days of 1800..2300, and every day of them in order),
// and the reverse search for every first day the dialog offers.
// `bench_engine --instructions=<contender>[-walk]` runs one contender's
// conversions once for callgrind (contenders: moonleaf, icu-civil, libitl).
#include "engine/Engine.h"

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <valgrind/callgrind.h>

extern "C" {
#include <itl/hijri.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
        std::uniform_int_distribution<int64_t> pick(DayNumber(FirstYear, 1, 1),
                                                    DayNumber(LastYear, 12, 31));
        std::vector<TDatePack> list;
        for (int i = 0; i < DateCount; ++i)
            list.push_back(DateFromDayNumber(pick(random)));
        return list;
    }();
    return dates;
}

// Every day of 1800..2300 in order, as a page or a year walk meets them.
const std::vector<TDatePack>& Walk() {
    static const std::vector<TDatePack> dates = [] {
        std::vector<TDatePack> list;
        for (auto day = DayNumber(FirstYear, 1, 1); day <= DayNumber(LastYear, 12, 31); ++day)
            list.push_back(DateFromDayNumber(day));
        return list;
    }();
    return dates;
}

template <const std::vector<TDatePack>& (*Inputs)()> void MoonleafOn(benchmark::State& state) {
    auto const& dates = Inputs();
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
std::vector<UDate> IcuMoments(const std::vector<TDatePack>& dates) {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar gregorian(icu::TimeZone::createTimeZone("UTC"), status);
    gregorian.setGregorianChange(-1e300, status); // proleptic, like the engine
    std::vector<UDate> moments;
    for (auto const& d : dates) {
        gregorian.clear();
        gregorian.set(d.Year, d.Month - 1, d.Day, 12, 0, 0);
        moments.push_back(gregorian.getTime(status));
    }
    return moments;
}

void IcuIslamic(benchmark::State& state, const char* locale, const std::vector<TDatePack>& dates) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("UTC"), icu::Locale(locale), status));
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU calendar unavailable");
        return;
    }
    auto const moments = IcuMoments(dates);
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

void BM_Moonleaf(benchmark::State& state) {
    MoonleafOn<Dates>(state);
}
void BM_MoonleafWalk(benchmark::State& state) {
    MoonleafOn<Walk>(state);
}
void BM_IcuAstronomical(benchmark::State& state) {
    IcuIslamic(state, "en@calendar=islamic", Dates());
}
void BM_IcuCivil(benchmark::State& state) {
    IcuIslamic(state, "en@calendar=islamic-civil", Dates());
}
void BM_IcuCivilWalk(benchmark::State& state) {
    IcuIslamic(state, "en@calendar=islamic-civil", Walk());
}

template <const std::vector<TDatePack>& (*Inputs)()> void LibitlOn(benchmark::State& state) {
    auto const& dates = Inputs();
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

void BM_Libitl(benchmark::State& state) {
    LibitlOn<Dates>(state);
}
void BM_LibitlWalk(benchmark::State& state) {
    LibitlOn<Walk>(state);
}

BENCHMARK(BM_Moonleaf);
BENCHMARK(BM_MoonleafWalk);
BENCHMARK(BM_IcuAstronomical);
BENCHMARK(BM_IcuCivil);
BENCHMARK(BM_IcuCivilWalk);
BENCHMARK(BM_Libitl);
BENCHMARK(BM_LibitlWalk);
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

// Every reverse search the dialog can ask for, day 1 of each month of
// 1215..6060, timed alone (best of three, so that noise does not pose as a
// slow target): the median, the slowest, and the conversions each took.
void ReverseSearches() {
    std::vector<double> times;
    double slowest = 0;
    long long mostConversions = 0;
    TDatePack worst{};
    for (int year = 1215; year <= 6060; ++year)
        for (int month = 1; month <= 12; ++month) {
            double best = 1e9;
            long long conversions = 0;
            for (int repeat = 0; repeat < 3; ++repeat) {
                auto const before = GregorianToHijriCount();
                auto const start = std::chrono::steady_clock::now();
                TDatePack g{};
                HijriToGregorian(TDatePack{1, month, year}, g, [] { return 0; });
                benchmark::DoNotOptimize(g);
                std::chrono::duration<double, std::milli> const took =
                    std::chrono::steady_clock::now() - start;
                best = std::min(best, took.count());
                conversions = GregorianToHijriCount() - before;
            }
            times.push_back(best);
            mostConversions = std::max(mostConversions, conversions);
            if (best > slowest) {
                slowest = best;
                worst = TDatePack{1, month, year};
            }
        }
    std::sort(times.begin(), times.end());
    std::printf("reverse search, day 1 of %zu months of 1215..6060: median %.4f ms, slowest "
                "%.4f ms (%s), at most %lld conversions; target slowest < 0.1 ms\n",
                times.size(), times[times.size() / 2], slowest, HijriDateToStr(worst).c_str(),
                mostConversions);
}

// For callgrind: one contender's conversions of one input set, after a pass
// that warms what it remembers, with instrumentation only around the
// measured pass. Prints how many conversions that pass did.
int CountInstructions(const std::string& what) {
    auto const walk = what.size() > 5 && what.substr(what.size() - 5) == "-walk";
    auto const& dates = walk ? Walk() : Dates();
    auto const name = walk ? what.substr(0, what.size() - 5) : what;
    std::function<void(size_t)> convert;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar;
    std::vector<UDate> moments;
    if (name == "moonleaf") {
        convert = [&](size_t i) {
            TDatePack h{};
            GregorianToHijri(dates[i], 0, h);
            benchmark::DoNotOptimize(h);
        };
    } else if (name == "icu-civil") {
        calendar.reset(icu::Calendar::createInstance(icu::TimeZone::createTimeZone("UTC"),
                                                     icu::Locale("en@calendar=islamic-civil"),
                                                     status));
        moments = IcuMoments(dates);
        convert = [&](size_t i) {
            calendar->setTime(moments[i], status);
            benchmark::DoNotOptimize(calendar->get(UCAL_DATE, status) +
                                     calendar->get(UCAL_MONTH, status) +
                                     calendar->get(UCAL_YEAR, status));
        };
    } else if (name == "libitl") {
        convert = [&](size_t i) {
            sDate h{};
            h_date(&h, dates[i].Day, dates[i].Month, dates[i].Year);
            benchmark::DoNotOptimize(h);
            std::free(h.event);
        };
    } else {
        std::fprintf(stderr, "unknown contender %s\n", what.c_str());
        return 2;
    }
    for (size_t i = 0; i < dates.size(); ++i)
        convert(i);
    CALLGRIND_START_INSTRUMENTATION;
    for (size_t i = 0; i < dates.size(); ++i)
        convert(i);
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%zu conversions\n", dates.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string const count = "--instructions=";
    if (argc == 2 && std::string(argv[1]).rfind(count, 0) == 0)
        return CountInstructions(std::string(argv[1]).substr(count.size()));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto const& t = reporter.times;
    auto const ratio = [&](const char* own, const char* peer) {
        auto const a = t.find(own);
        auto const b = t.find(peer);
        if (a != t.end() && b != t.end())
            std::printf("ratio %s / %s: %.3f\n", own, peer, a->second / b->second);
    };
    std::printf("\n");
    ratio("BM_Moonleaf", "BM_IcuAstronomical");
    ratio("BM_Moonleaf", "BM_IcuCivil");
    ratio("BM_Moonleaf", "BM_Libitl");
    ratio("BM_MoonleafWalk", "BM_IcuCivilWalk");
    ratio("BM_MoonleafWalk", "BM_LibitlWalk");
    ReverseSearches();
    benchmark::Shutdown();
    return 0;
}
