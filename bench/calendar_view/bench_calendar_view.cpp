// Building a page of the month calendar and painting it once offscreen.
// `bench_calendar_view --instructions=<page:N|qcalendarwidget>` pages through
// the 120 months once for callgrind, after a pass that warms every cache.
#include "calendar_view/TK9VZodirOdoendar.h"
#include "engine/Engine.h"
#include "methods/Methods.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QPainter>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <valgrind/callgrind.h>

namespace {

constexpr int PagedMonths = 120; // ten years, January 2020 onwards
constexpr int FirstYear = 2020;

QImage& Surface() {
    static QImage surface(TK9VZodirOdoendar::DefaultWidth, TK9VZodirOdoendar::DefaultHeight,
                          QImage::Format_ARGB32_Premultiplied);
    return surface;
}

void Paint(TK9VZodirOdoendar& Calendar) {
    Calendar.render(&Surface());
    benchmark::DoNotOptimize(Surface().constBits());
}

// One iteration: the next of 120 months is built and painted, every day cell
// told once by the calendar of the method in the argument (0 calculated, 1
// Umm al-Qura, 2 civil). The months of the ten years are built when first
// asked for (before the timing, as they are once a run).
void BM_BuildAndPaintPage(benchmark::State& State) {
    TK9VZodirOdoendar calendar;
    calendar.SetCalendar(MakeHijriCalendar(static_cast<TCalculationMethod>(State.range(0)), 0, {}));
    for (int index = 0; index < PagedMonths; ++index)
        calendar.ShowMonth(FirstYear + index / 12, index % 12 + 1);
    int index = 0;
    for (auto _ : State) {
        calendar.ShowMonth(FirstYear + index / 12, index % 12 + 1);
        Paint(calendar);
        index = (index + 1) % PagedMonths;
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_BuildAndPaintPage)
    ->ArgName("method")
    ->Arg(static_cast<int>(TCalculationMethod::Calculated))
    ->Arg(static_cast<int>(TCalculationMethod::UmmAlQura))
    ->Arg(static_cast<int>(TCalculationMethod::Civil))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// The first page of a Hijri year no page has shown before: the months of its
// year are built from the method (for Umm al-Qura from ICU's tables), then
// the page is painted. June of 1883, 1884, ... for every method: years inside
// Umm al-Qura's own, none built before (250 pages a method at most).
void BM_FirstPageOfAYear(benchmark::State& State) {
    TK9VZodirOdoendar calendar;
    calendar.SetCalendar(MakeHijriCalendar(static_cast<TCalculationMethod>(State.range(0)), 0, {}));
    static std::array<int, 3> nextYear = {1883, 1883, 1883};
    auto& year = nextYear.at(static_cast<std::size_t>(State.range(0)));
    for (auto _ : State)
        calendar.ShowMonth(year++, 6);
    // Painting converts nothing more: the page's months came with its build.
}
BENCHMARK(BM_FirstPageOfAYear)
    ->ArgName("method")
    ->Arg(static_cast<int>(TCalculationMethod::Calculated))
    ->Arg(static_cast<int>(TCalculationMethod::UmmAlQura))
    ->Arg(static_cast<int>(TCalculationMethod::Civil))
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

// Its peer, what the first page of a year cost before the month tables: the
// header's two conversions and one per cell (30 for June), in years whose
// Moon no conversion has asked for yet (June of 2200, 2201, ...).
void BM_ConversionsOfAFirstPage(benchmark::State& State) {
    static int year = 2200;
    for (auto _ : State) {
        TDatePack hijri;
        for (int day = 1; day <= 30 + 2; ++day) {
            GregorianToHijri(TDatePack{(day - 1) % 30 + 1, 6, year}, 0, hijri);
            benchmark::DoNotOptimize(hijri);
        }
        ++year;
    }
}
BENCHMARK(BM_ConversionsOfAFirstPage)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

// The peer: Qt's own month calendar of the same size, paged to the next of
// the same 120 months and painted once. It draws one date per cell, where
// ours draws two and converts each cell once per page.
void BM_QCalendarWidgetPage(benchmark::State& State) {
    QCalendarWidget calendar;
    calendar.resize(TK9VZodirOdoendar::DefaultWidth, TK9VZodirOdoendar::DefaultHeight);
    int index = 0;
    for (auto _ : State) {
        calendar.setCurrentPage(FirstYear + index / 12, index % 12 + 1);
        calendar.render(&Surface());
        benchmark::DoNotOptimize(Surface().constBits());
        index = (index + 1) % PagedMonths;
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_QCalendarWidgetPage)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One iteration pages through all 120 months with "Next >>".
void BM_PageThrough120Months(benchmark::State& State) {
    TK9VZodirOdoendar calendar;
    for (auto _ : State) {
        calendar.ShowMonth(FirstYear, 1);
        Paint(calendar);
        for (int i = 1; i < PagedMonths; ++i) {
            calendar.NextMonth();
            Paint(calendar);
        }
    }
    State.SetItemsProcessed(State.iterations() * PagedMonths);
}
BENCHMARK(BM_PageThrough120Months)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A repaint of a page whose cells are already converted: cached Hijri days only.
void BM_RepaintConvertedPage(benchmark::State& State) {
    TK9VZodirOdoendar calendar;
    calendar.ShowMonth(2024, 3);
    Paint(calendar);
    for (auto _ : State)
        Paint(calendar);
}
BENCHMARK(BM_RepaintConvertedPage)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The conversions alone of one page: the header's two and 31 cells.
void BM_ConversionsOfOnePage(benchmark::State& State) {
    for (auto _ : State) {
        TDatePack hijri;
        for (int day = 1; day <= 31 + 2; ++day) {
            GregorianToHijri(TDatePack{(day - 1) % 31 + 1, 3, 2024}, 0, hijri);
            benchmark::DoNotOptimize(hijri);
        }
    }
}
BENCHMARK(BM_ConversionsOfOnePage)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The 120 pages of one contender, instrumented on the second pass only: the
// first builds the month tables, the glyph caches and the peer's state.
int CountInstructions(const std::string& What) {
    TK9VZodirOdoendar calendar;
    QCalendarWidget peer;
    peer.resize(TK9VZodirOdoendar::DefaultWidth, TK9VZodirOdoendar::DefaultHeight);
    std::function<void(int)> page;
    if (What == "qcalendarwidget") {
        page = [&peer](int Index) {
            peer.setCurrentPage(FirstYear + Index / 12, Index % 12 + 1);
            peer.render(&Surface());
        };
    } else if (What.rfind("page:", 0) == 0) {
        calendar.SetCalendar(
            MakeHijriCalendar(static_cast<TCalculationMethod>(std::stoi(What.substr(5))), 0, {}));
        page = [&calendar](int Index) {
            calendar.ShowMonth(FirstYear + Index / 12, Index % 12 + 1);
            Paint(calendar);
        };
    } else {
        std::fprintf(stderr, "unknown contender %s\n", What.c_str());
        return 2;
    }
    for (int index = 0; index < PagedMonths; ++index)
        page(index);
    CALLGRIND_START_INSTRUMENTATION;
    for (int index = 0; index < PagedMonths; ++index)
        page(index);
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%d pages\n", PagedMonths);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Widgets need a GUI platform; without a display the offscreen one serves.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::string const count = "--instructions=";
    if (argc == 2 && std::string(argv[1]).rfind(count, 0) == 0)
        return CountInstructions(std::string(argv[1]).substr(count.size()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
