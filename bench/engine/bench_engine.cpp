// Gregorian-to-Hijri conversion beside ICU's Islamic calendars and libitl on
// the same dates (random days of 1800..2300, random days of 1..9999, and
// every day of 1800..2300 in order): the calendar's (a look-up in its
// method's month table, what the pages, the tray tip and moonleaf-date ask)
// and the engine's own (the Moon's age, the table's source). Then the jump
// to a Hijri month's first day beside ICU civil's month start, the reverse
// search for every first day the dialog offers, and the month tables' memory.
// `bench_engine --instructions=<contender>[-wide|-walk]` runs one
// contender's conversions once for callgrind (contenders: calendar,
// calendar@umm-al-qura, calendar@civil, moonleaf, icu-civil, libitl; on
// Hijri months jump, jump@umm-al-qura, jump@civil, icu-civil-jump,
// libitl-jump).
#include "engine/Engine.h"
#include "methods/Methods.h"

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
#include <fstream>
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
// Hijri years whose months all begin within 1..9999 in every method.
constexpr int FirstJumpYear = 1;
constexpr int LastJumpYear = 9600;

std::vector<TDatePack> RandomDays(int32_t First, int32_t Last) {
    std::mt19937 random(20241212); // fixed: every run converts the same dates
    std::uniform_int_distribution<int64_t> pick(DayNumber(First, 1, 1), DayNumber(Last, 12, 31));
    std::vector<TDatePack> list;
    for (int i = 0; i < DateCount; ++i)
        list.push_back(DateFromDayNumber(pick(random)));
    return list;
}

const std::vector<TDatePack>& Dates() {
    static const std::vector<TDatePack> dates = RandomDays(FirstYear, LastYear);
    return dates;
}

// Days drawn over the whole range: far from the present nothing is warm.
const std::vector<TDatePack>& WideDates() {
    static const std::vector<TDatePack> dates =
        RandomDays(FirstConvertibleYear, LastConvertibleYear);
    return dates;
}

// Random Hijri months (day 1 of each) for the jump.
const std::vector<TDatePack>& HijriMonths() {
    static const std::vector<TDatePack> months = [] {
        std::mt19937 random(20241213);
        std::uniform_int_distribution<int> year(FirstJumpYear, LastJumpYear);
        std::uniform_int_distribution<int> month(1, 12);
        std::vector<TDatePack> list;
        for (int i = 0; i < DateCount; ++i)
            list.push_back(TDatePack{1, month(random), year(random)});
        return list;
    }();
    return months;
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

// The calendar of a method with no correction and nothing announced; the
// ICU methods' tables are built a year at a time, so every year of the
// inputs is built before anything is timed.
THijriCalendar WarmCalendar(TCalculationMethod Method, const std::vector<TDatePack>& Dates) {
    auto const calendar = MakeHijriCalendar(Method, 0, {});
    for (auto const& date : Dates) {
        THijriDay day;
        calendar.DayOf(date, day);
    }
    return calendar;
}

void CalendarOn(benchmark::State& state, const std::vector<TDatePack>& dates) {
    auto const calendar = WarmCalendar(static_cast<TCalculationMethod>(state.range(0)), dates);
    size_t i = 0;
    for (auto _ : state) {
        THijriDay day;
        calendar.DayOf(dates[i], day);
        benchmark::DoNotOptimize(day);
        i = (i + 1) % dates.size();
    }
}

void BM_Calendar(benchmark::State& state) {
    CalendarOn(state, Dates());
}
void BM_CalendarWide(benchmark::State& state) {
    CalendarOn(state, WideDates());
}
void BM_CalendarWalk(benchmark::State& state) {
    CalendarOn(state, Walk());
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
void BM_MoonleafWide(benchmark::State& state) {
    MoonleafOn<WideDates>(state);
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
void BM_IcuCivilWide(benchmark::State& state) {
    IcuIslamic(state, "en@calendar=islamic-civil", WideDates());
}
void BM_IcuCivilWalk(benchmark::State& state) {
    IcuIslamic(state, "en@calendar=islamic-civil", Walk());
}

// The jump: a Hijri month's first day as a Gregorian date, as the Hijri
// month dialog and moonleaf-date ask it.
void BM_Jump(benchmark::State& state) {
    auto const& months = HijriMonths();
    auto const calendar = MakeHijriCalendar(static_cast<TCalculationMethod>(state.range(0)), 0, {});
    for (auto const& month : months) {
        TDatePack first{};
        calendar.FirstDayOf(month.Year, month.Month, first);
    }
    size_t i = 0;
    for (auto _ : state) {
        TDatePack first{};
        int length = 0;
        calendar.FirstDayOf(months[i].Year, months[i].Month, first, &length);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(length);
        i = (i + 1) % months.size();
    }
}

// ICU civil's month start: the moment of day 1 of the month, its fields
// resolved. A moment only, not yet a Gregorian date: the peer is spared
// that step, the calendar is not.
std::unique_ptr<icu::Calendar> IcuCivil() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("UTC"), icu::Locale("en@calendar=islamic-civil"), status));
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

UDate IcuMonthStart(icu::Calendar& Calendar, const TDatePack& Month) {
    UErrorCode status = U_ZERO_ERROR;
    Calendar.clear();
    Calendar.set(UCAL_EXTENDED_YEAR, Month.Year);
    Calendar.set(UCAL_MONTH, Month.Month - 1);
    Calendar.set(UCAL_DATE, 1);
    return Calendar.getTime(status);
}

void BM_IcuCivilMonthStart(benchmark::State& state) {
    auto const calendar = IcuCivil();
    if (!calendar) {
        state.SkipWithError("ICU calendar unavailable");
        return;
    }
    auto const& months = HijriMonths();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IcuMonthStart(*calendar, months[i]));
        i = (i + 1) % months.size();
    }
}

// libitl's Hijri-to-Gregorian conversion of day 1 of the month.
void LibitlMonthStart(const TDatePack& Month) {
    sDate g{};
    g_date(&g, 1, Month.Month, Month.Year);
    benchmark::DoNotOptimize(g);
    std::free(g.event);
}

void BM_LibitlMonthStart(benchmark::State& state) {
    auto const& months = HijriMonths();
    size_t i = 0;
    for (auto _ : state) {
        LibitlMonthStart(months[i]);
        i = (i + 1) % months.size();
    }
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
void BM_LibitlWide(benchmark::State& state) {
    LibitlOn<WideDates>(state);
}
void BM_LibitlWalk(benchmark::State& state) {
    LibitlOn<Walk>(state);
}

// Argument: the calculation method (0 calculated, 1 Umm al-Qura, 2 civil).
void EachMethod(benchmark::internal::Benchmark* b) {
    b->ArgName("method")->DenseRange(static_cast<int>(TCalculationMethod::Calculated),
                                     static_cast<int>(TCalculationMethod::Civil));
}

BENCHMARK(BM_Calendar)->Apply(EachMethod);
BENCHMARK(BM_CalendarWide)->Apply(EachMethod);
BENCHMARK(BM_CalendarWalk)->Arg(static_cast<int>(TCalculationMethod::Calculated));
BENCHMARK(BM_Moonleaf);
BENCHMARK(BM_MoonleafWide);
BENCHMARK(BM_MoonleafWalk);
BENCHMARK(BM_IcuAstronomical);
BENCHMARK(BM_IcuCivil);
BENCHMARK(BM_IcuCivilWide);
BENCHMARK(BM_IcuCivilWalk);
BENCHMARK(BM_Libitl);
BENCHMARK(BM_LibitlWide);
BENCHMARK(BM_LibitlWalk);
BENCHMARK(BM_Jump)->Apply(EachMethod);
BENCHMARK(BM_IcuCivilMonthStart);
BENCHMARK(BM_LibitlMonthStart);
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
                times[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") +
                      run.run_name.args] = run.GetAdjustedCPUTime();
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

// Resident memory, from /proc/self/status, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// What each method's month table takes: the calculated one's packed size,
// and for each the resident memory that asking every month of it adds.
void TableMemory() {
    auto const& calculated = CalculatedMonths();
    auto const months = static_cast<size_t>(calculated.LastMonth() - calculated.FirstMonth() + 1);
    // Every month and one start past the last, 64 to a block.
    auto const blocks = months / MonthsPerPackedBlock + 1;
    std::printf("calculated month table, packed: %zu months in %zu bytes\n", months,
                blocks * sizeof(TPackedMonthBlock));
    for (auto const method : {TCalculationMethod::Calculated, TCalculationMethod::UmmAlQura,
                              TCalculationMethod::Civil}) {
        auto const& table = MonthTableOf(method);
        auto const before = ResidentKiB();
        int64_t sum = 0;
        for (auto month = table.FirstMonth(); month <= table.LastMonth(); ++month)
            sum += table.FirstDay(month);
        benchmark::DoNotOptimize(sum);
        std::printf("%s month table, every month asked: resident +%ld KiB\n",
                    std::string(MethodId(method)).c_str(), ResidentKiB() - before);
    }
}

// For callgrind: one contender's conversions of one input set, after a pass
// that warms what it remembers, with instrumentation only around the
// measured pass. Prints how many conversions that pass did.
int CountInstructions(const std::string& what) {
    auto const endsWith = [&](const std::string& End) {
        return what.size() > End.size() && what.substr(what.size() - End.size()) == End;
    };
    auto const walk = endsWith("-walk");
    auto const wide = endsWith("-wide");
    auto const name = walk || wide ? what.substr(0, what.size() - 5) : what;
    auto const jump = name.rfind("jump", 0) == 0 || name.find("-jump") != std::string::npos;
    auto const& dates = jump ? HijriMonths() : walk ? Walk() : wide ? WideDates() : Dates();
    std::function<void(size_t)> convert;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar;
    std::vector<UDate> moments;
    // calendar@umm-al-qura, jump@civil, ...: the calendar of another method
    // (its years built in the warm pass); calendar, jump: the calculated.
    auto const at = name.find('@');
    auto const method = at == std::string::npos
                            ? DefaultCalculationMethod
                            : MethodFromId(name.substr(at + 1)).value_or(DefaultCalculationMethod);
    auto const hijri = MakeHijriCalendar(method, 0, {});
    if (name.substr(0, at) == "calendar") {
        convert = [&](size_t i) {
            THijriDay day;
            hijri.DayOf(dates[i], day);
            benchmark::DoNotOptimize(day);
        };
    } else if (name.substr(0, at) == "jump") {
        convert = [&](size_t i) {
            TDatePack first{};
            int length = 0;
            hijri.FirstDayOf(dates[i].Year, dates[i].Month, first, &length);
            benchmark::DoNotOptimize(first);
            benchmark::DoNotOptimize(length);
        };
    } else if (name == "icu-civil-jump") {
        calendar = IcuCivil();
        convert = [&](size_t i) { benchmark::DoNotOptimize(IcuMonthStart(*calendar, dates[i])); };
    } else if (name == "libitl-jump") {
        convert = [&](size_t i) { LibitlMonthStart(dates[i]); };
    } else if (name == "moonleaf") {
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
    // Before anything has asked a table for a month.
    TableMemory();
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
    for (auto const* method : {"/method:0", "/method:1", "/method:2"}) {
        auto const own = [&](const char* Name) { return std::string(Name) + method; };
        ratio(own("BM_CalendarWide").c_str(), "BM_IcuCivilWide");
        ratio(own("BM_CalendarWide").c_str(), "BM_LibitlWide");
        ratio(own("BM_Calendar").c_str(), "BM_IcuCivil");
        ratio(own("BM_Calendar").c_str(), "BM_Libitl");
        ratio(own("BM_Jump").c_str(), "BM_IcuCivilMonthStart");
    }
    ratio("BM_CalendarWalk/0", "BM_IcuCivilWalk");
    ratio("BM_CalendarWalk/0", "BM_LibitlWalk");
    ratio("BM_MoonleafWide", "BM_IcuCivilWide");
    ratio("BM_Moonleaf", "BM_IcuAstronomical");
    ratio("BM_Moonleaf", "BM_IcuCivil");
    ratio("BM_Moonleaf", "BM_Libitl");
    ratio("BM_MoonleafWalk", "BM_IcuCivilWalk");
    ratio("BM_MoonleafWalk", "BM_LibitlWalk");
    ReverseSearches();
    benchmark::Shutdown();
    return 0;
}
