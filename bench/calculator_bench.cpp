// The Tarifrechner: the 168 prices of a week for one area and length, and a new grid shown (the
// prices worked out, the row objects named, the window repainted) on the headless backend, with
// the allocations of a repaint counted.
#include "bench/null_surface.h"
#include "meter/calculator/week_prices.h"
#include "meter/session/counted_allocations.h"
#include "meter/ui/calculator_window/calculator_controls.h"
#include "meter/ui/calculator_window/calculator_grid.h"
#include "meter/ui/calculator_window/calculator_window.h"
#include "toolkit/headless/test_access.h"

#include <benchmark/benchmark.h>
#include <span>
#include <string_view>

namespace {

// Lengths of one minute, ten minutes (across no band), two hours and the longest call.
void BM_WeekPrices(benchmark::State& state) {
    const int minutes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const WeekPrices prices = weekPrices(TariffArea::Fern, minutes);
        benchmark::DoNotOptimize(prices.cheapest);
    }
}
BENCHMARK(BM_WeekPrices)->Arg(1)->Arg(10)->Arg(120)->Arg(600)->Unit(benchmark::kMicrosecond);

// Another area chosen: the new prices, texts and names, then the repaint that shows them.
void BM_NewGridShown(benchmark::State& state) {
    toolkit::Window* owner =
        toolkit::makeAppear(std::make_unique<toolkit::Window>(nullptr, "Plaudrix 1997"));
    CalculatorWindow* window =
        toolkit::makeAppear(std::make_unique<CalculatorWindow>(owner, TariffArea::City));
    if (!window) {
        state.SkipWithError("no Tarifrechner");
        return;
    }
    int area = 0;
    for (auto _ : state) {
        area = (area + 1) % areaCount;
        toolkit::headless::click(
            *toolkit::headless::childControl(*window, calculatorAreaBoxId(area)));
        toolkit::headless::repaint(*window);
        state.PauseTiming();
        toolkit::headless::clearTextRecords(*window);
        state.ResumeTiming();
    }
    window->close();
    owner->close();
}
BENCHMARK(BM_NewGridShown)->Unit(benchmark::kMicrosecond);

// A repaint of the grid as it stands, with the allocations it makes counted.
void BM_GridRepaint(benchmark::State& state) {
    const GridTexts grid = gridTexts(weekPrices(TariffArea::Fern, 600));
    NullSurface surface;
    const long before = allocationCount();
    for (auto _ : state)
        drawGrid(surface, grid);
    benchmark::DoNotOptimize(surface.characters);
    state.counters["allocations per repaint"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GridRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
