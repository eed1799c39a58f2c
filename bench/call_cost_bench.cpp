#include "bench/naive_call_cost.h"
#include "meter/session/call_session.h"
#include "meter/tariff/call_cost.h"
#include "meter/tariff/next_unit.h"

#include <benchmark/benchmark.h>

namespace {

struct Call {
    ClockReading start, stop;
    DayType startDay, stopDay;
    TariffArea area;
};

// 0: a short call, 1: over several bands, 2: over midnight.
constexpr Call calls[] = {
    {{10, 0, 0, 0}, {10, 5, 0, 0}, DayType::Workday, DayType::Workday, TariffArea::City},
    {{7, 13, 54, 0}, {19, 30, 40, 0}, DayType::Workday, DayType::Workday, TariffArea::Region200},
    {{20, 30, 0, 0}, {6, 15, 0, 0}, DayType::Workday, DayType::Weekend, TariffArea::Fern},
};

void exactCallCost(benchmark::State& state) {
    Call call = calls[state.range(0)];
    for (auto _ : state) {
        // Passed as a non-const lvalue, the copy counts as changed in each iteration; without this
        // the compiler could price the constant call once, or at compile time, and leave nothing
        // to measure.
        benchmark::DoNotOptimize(call);
        CallCostResult r =
            computeCallCost(call.start, call.stop, call.startDay, call.stopDay, call.area);
        benchmark::DoNotOptimize(r);
    }
}
// The arguments 0 to 2 index calls, so the range has to follow the array's size.
BENCHMARK(exactCallCost)->ArgName("call")->DenseRange(0, 2);

void naiveFloatingPointCallCost(benchmark::State& state) {
    Call call = calls[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(call);
        double amount =
            naiveCallCost(call.start, call.stop, call.startDay, call.stopDay, call.area);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(naiveFloatingPointCallCost)->ArgName("call")->DenseRange(0, 2);

// A benchmark moves time by assigning to the fields. Time of day and tick count don't follow each
// other, so both must be set.
struct FixedClock : ClockSource {
    ClockReading clock{14, 30, 0, 0};
    CalendarReading date{1997, 1, 6, 1};
    ClockReading readClock() override { return clock; }
    CalendarReading readCalendar() override { return date; }
    TickCount readTickCount() override { return ticks; }
    std::int32_t readZoneOffset() override { return zoneOffset; }
    TickCount ticks = 0;
    std::int32_t zoneOffset = 0;
};

struct IdleView : CallSessionView {
    void setStartEnabled(bool) override {}
    void setStopEnabled(bool) override {}
    void setBoxChecked(ChoiceBox, bool) override {}
    void showStartReading(const ClockReading&, const CalendarReading&) override {}
    void showStopReading(const ClockReading&, const CalendarReading&) override {}
    void showAmount(Pfennig amount) override { benchmark::DoNotOptimize(amount); }
    void showIdleCaption() override {}
    void startMeterTimer() override {}
    void stopMeterTimer() override {}
    void showNextUnit(std::optional<std::int64_t> seconds) override {
        benchmark::DoNotOptimize(seconds);
    }
    void warnOfNextUnit() override {}
};

void sessionTick(benchmark::State& state) {
    FixedClock clock;
    clock.clock = ClockReading{8, 0, 0, 0};
    IdleView view;
    CallSession session(clock, view);
    session.setUp();
    session.start();
    // Six and a half hours later by the clock and by the tick count alike.
    clock.clock = ClockReading{14, 30, 0, 0};
    // 23,400,000 ms, the 6.5 hours from 8:00 to 14:30.
    clock.ticks = 6 * 3600000 + 1800000;
    for (auto _ : state)
        session.tick();
    benchmark::DoNotOptimize(session.amount());
}
BENCHMARK(sessionTick);

// The same tick in a call that went on at winter time when summer time ended: two stretches
// of local time to price.
void sessionTickAcrossSummerTime(benchmark::State& state) {
    FixedClock clock;
    clock.date = CalendarReading{1997, 10, 26, 0};
    clock.clock = ClockReading{1, 30, 0, 0};
    clock.zoneOffset = 120;
    IdleView view;
    CallSession session(clock, view);
    session.setUp();
    session.start();
    // Four real hours later: 4:30 winter time.
    clock.clock = ClockReading{4, 30, 0, 0};
    // The offset drops from 120 to 60 minutes, so 1:30 to 4:30, three hours on the clock, makes
    // four real hours: 14,400,000 ms.
    clock.zoneOffset = 60;
    clock.ticks = 4 * 3600000;
    for (auto _ : state)
        session.tick();
    benchmark::DoNotOptimize(session.amount());
}
BENCHMARK(sessionTickAcrossSummerTime);

// The next unit's reading alone, as a tick works it out after pricing: a Fern call from 17:55
// priced at 18:00:07, whose next unit falls after the band boundary of 18:00.
void nextUnitReading(benchmark::State& state) {
    const CallCostResult priced = computeCallCost({17, 55, 0, 0}, {18, 0, 7, 0}, DayType::Workday,
                                                  DayType::Workday, TariffArea::Fern);
    const CallPosition position{18 * 3600 + 7, DayType::Workday, DayType::Workday,
                                TariffArea::Fern};
    for (auto _ : state)
        benchmark::DoNotOptimize(secondsToNextUnit(priced, position));
}
BENCHMARK(nextUnitReading);

} // namespace

BENCHMARK_MAIN();
