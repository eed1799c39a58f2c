// The overview of the largest call list the meter takes (4 MB, about 50 000 calls): its sums,
// the whole window made on the headless backend (every figure set as a control text), and a
// repaint of its chart, with the allocations a repaint makes counted.
#include "meter/calllist/call_list_format.h"
#include "meter/overview/call_overview.h"
#include "meter/overview/chart_layout.h"
#include "meter/tariff/calendar.h"
#include "meter/ui/overview_chart.h"
#include "meter/ui/overview_window.h"
#include "toolkit/headless/test_access.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
long allocations = 0;

void* countedAllocation(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The n-th call: about 70 a day from 1 January 1996 on, every area, 1 to 900 units.
CallRecord nthCall(int n) {
    const CalendarReading day = dateOfDayNumber(*dayNumber({1996, 1, 1, 1}) + n / 70);
    const auto hour = static_cast<std::uint16_t>(n % 70 / 3);
    const auto minute = static_cast<std::uint16_t>(n * 7 % 60);
    const std::int32_t units = 1 + n * 13 % 900;
    const DayType type =
        day.dayOfWeek == 0 || day.dayOfWeek == 6 ? DayType::Weekend : DayType::Workday;
    return {day,  {hour, minute, 0, 0},
            day,  {hour, minute, 59, 0},
            type, type,
            static_cast<TariffArea>(1 + n % 4), units,
            units * pfennigPerUnit};
}

// The calls of the largest list: rows until the next would pass the size limit.
const std::vector<CallRecord>& largestList() {
    static const std::vector<CallRecord> calls = [] {
        std::vector<CallRecord> made;
        std::uint64_t bytes = formatHeaderRow().size();
        for (int n = 0;; ++n) {
            CallRecord call = nthCall(n);
            bytes += formatCallRow(call).size();
            if (bytes > maxCallListBytes)
                return made;
            made.push_back(call);
        }
    }();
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

// The whole window, opened and closed on the headless backend: its 230 controls made and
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

// A surface that draws nothing, so that only the chart's own work is measured.
class NullSurface : public toolkit::Surface {
public:
    using Surface::textOut;
    void textOut(int, int, const char* text, int count) override { characters += count + *text; }
    void alignedTextOut(int, int, std::string_view text, toolkit::TextAlign) override {
        characters += static_cast<long>(text.size());
    }
    void fillRect(const toolkit::Rect& rect, toolkit::Colour, toolkit::Hatch) override {
        pixels += rect.width * rect.height;
    }
    void line(int x1, int, int x2, int, toolkit::Colour) override { pixels += x2 - x1; }
    long characters = 0;
    long pixels = 0;
};

// One repaint of the chart of the largest list's newest year; counts the allocations.
void BM_ChartRepaint(benchmark::State& state) {
    const CallOverview overview(largestList());
    const ChartLayout chart = layoutChart(overview.year(overview.span()->last), chartBox, 1.0);
    const ChartLabels labels = chartLabels(chart);
    NullSurface surface;
    const long before = allocations;
    for (auto _ : state)
        drawChart(surface, chart, labels);
    benchmark::DoNotOptimize(surface.characters);
    state.counters["allocations per repaint"] = benchmark::Counter(
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ChartRepaint);

} // namespace

BENCHMARK_MAIN();
