// The overview of the largest call list the meter takes (4 MB, about 50 000 calls): its sums,
// the whole window made on the headless backend (every figure set as a control text), and a
// repaint of its chart, with the allocations a repaint makes counted.
#include "bench/largest_call_list.h"
#include "bench/null_surface.h"
#include "meter/overview/call_overview.h"
#include "meter/overview/chart_layout.h"
#include "meter/session/counted_allocations.h"
#include "meter/tariff/calendar.h"
#include "meter/ui/overview_window/overview_chart.h"
#include "meter/ui/overview_window/overview_window.h"
#include "toolkit/headless/system_font.h"
#include "toolkit/headless/test_access.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

const std::vector<CallRecord>& largestList() {
    static const std::vector<CallRecord> calls = largestlist::calls();
    return calls;
}

constexpr ChartBox chartBox{10, 338, 654, 292};

// What the window works out when it opens: the sums of every year, the newest year, its
// newest month in detail and the chart's layout and texts.
void BM_OverviewSumsOfTheLargestList(benchmark::State& state) {
    const std::vector<CallRecord>& calls = largestList();
    for (auto _ : state) {
        CallOverview overview(calls);
        const YearSums year = overview.year(overview.span()->last);
        const MonthDetail month = overview.monthDetail(year.year, 12);
        const ChartLayout chart = layoutChart(year, chartBox, 1.0);
        const ChartLabels labels = chartLabels(chart);
        benchmark::DoNotOptimize(month.expensiveCount);
        benchmark::DoNotOptimize(labels.amounts.data());
    }
    state.counters["calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_OverviewSumsOfTheLargestList)->Unit(benchmark::kMillisecond);

// The whole window, opened and closed on the headless backend: its 67 controls made and
// every figure set as a control text.
void BM_OverviewWindowOfTheLargestList(benchmark::State& state) {
    const std::vector<CallRecord>& calls = largestList();
    toolkit::Window* owner =
        toolkit::makeAppear(std::make_unique<toolkit::Window>(nullptr, "Liste"));
    for (auto _ : state) {
        OverviewWindow* window = toolkit::makeAppear(
            std::make_unique<OverviewWindow>(owner, "Übersicht - liste.csv", calls));
        if (!window)
            state.SkipWithError("no overview window");
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        window->close();
        state.ResumeTiming();
    }
    owner->close();
}
BENCHMARK(BM_OverviewWindowOfTheLargestList)->Unit(benchmark::kMillisecond);

// Month detail and bill check: each scans every call of the list.
void BM_MonthDetailAndBillCheckOfTheLargestList(benchmark::State& state) {
    const CallOverview overview(largestList());
    const BillPeriod period{*calendarDate(1997, 1, 15), *calendarDate(1997, 2, 14)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(overview.monthDetail(1997, 6).expensiveCount);
        benchmark::DoNotOptimize(overview.compareBill(period, 12345).differenceUnits);
    }
}
BENCHMARK(BM_MonthDetailAndBillCheckOfTheLargestList)->Unit(benchmark::kMillisecond);

// One repaint of the chart of the largest list's newest year, as the window has laid it out;
// counts the allocations.
void BM_ChartRepaint(benchmark::State& state) {
    toolkit::Window* owner =
        toolkit::makeAppear(std::make_unique<toolkit::Window>(nullptr, "Liste"));
    OverviewWindow* window = toolkit::makeAppear(
        std::make_unique<OverviewWindow>(owner, "Übersicht - liste.csv", largestList()));
    const ChartLayout chart = window->chart();
    const ChartLabels labels = chartLabels(chart);
    NullSurface surface;
    const long before = allocationCount();
    for (auto _ : state)
        drawChart(surface, chart, labels);
    benchmark::DoNotOptimize(surface.characters);
    state.counters["allocations per repaint"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
    owner->close();
}
BENCHMARK(BM_ChartRepaint);

} // namespace

BENCHMARK_MAIN();
