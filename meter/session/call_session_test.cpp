#include "meter/session/call_session.h"
#include "meter/session/session_test_support.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Requests = std::vector<std::string>;
using B = ChoiceBox;

// Days of January 1997: Monday the 6th to Monday the 13th.
constexpr CalendarReading monday{1997, 1, 6, 1};
constexpr CalendarReading tuesday{1997, 1, 7, 2};
constexpr CalendarReading friday{1997, 1, 10, 5};
constexpr CalendarReading saturday{1997, 1, 11, 6};
constexpr CalendarReading sunday{1997, 1, 12, 0};
constexpr CalendarReading nextMonday{1997, 1, 13, 1};

class CallSessionTest : public testing::Test {
protected:
    ScriptedClock clock;
    RecordingView view;
    CallSession session{clock, view};

    void SetUp() override {
        session.setUp();
        view.take();
    }
    Requests startAt(ClockReading c, CalendarReading d) {
        clock.set(c, d);
        session.start();
        return view.take();
    }
    Requests tickAt(ClockReading c, CalendarReading d) {
        clock.set(c, d);
        session.tick();
        return view.take();
    }
    Requests stopAt(ClockReading c, CalendarReading d) {
        clock.set(c, d);
        session.stop();
        return view.take();
    }
};

TEST(CallSessionSetUp, DisablesStopChecksCityAndTakesNoReading) {
    ScriptedClock clock;
    RecordingView view;
    CallSession session(clock, view);
    session.setUp();
    EXPECT_EQ(view.requests, (Requests{"stop 0", "box 410 1"}));
    EXPECT_TRUE(clock.reads.empty());
    EXPECT_FALSE(session.running());
    EXPECT_FALSE(session.autoDayType());
    EXPECT_EQ(session.area(), TariffArea::City);
    EXPECT_EQ(session.amount(), 0);
    EXPECT_EQ(static_cast<int>(session.startDayType()), 0);
    EXPECT_EQ(static_cast<int>(session.stopDayType()), 0);
    EXPECT_EQ(session.startClock(), ClockReading{});
    EXPECT_EQ(session.stopDate(), CalendarReading{});
    for (B box : {B::StartWeekend, B::StartWorkday, B::StopWeekend, B::StopWorkday, B::AreaRegion50,
                  B::AreaRegion200, B::AreaFern})
        EXPECT_FALSE(session.boxChecked(box)) << static_cast<int>(box);
    EXPECT_TRUE(session.boxChecked(B::AreaCity));
}

TEST_F(CallSessionTest, StartTakesTheStartReadingAndDayTypeButPricesNothing) {
    struct Case {
        CalendarReading date;
        const char* weekendBox;
        const char* workdayBox;
        DayType dayType;
    };
    const Case cases[] = {
        {monday, "box 210 0", "box 220 1", DayType::Workday},
        {friday, "box 210 0", "box 220 1", DayType::Workday},
        {saturday, "box 210 1", "box 220 0", DayType::Weekend},
        {sunday, "box 210 1", "box 220 0", DayType::Weekend},
        // A day of week the calendar should never give counts as a workday.
        {{1997, 1, 7, 9}, "box 210 0", "box 220 1", DayType::Workday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.dayOfWeek);
        clock.reads.clear();
        Pfennig previousAmount = session.amount();
        Requests requests = startAt({10, 0, 0, 0}, c.date);
        std::string reading = "startReading " + RecordingView::reading({10, 0, 0, 0}, c.date);
        EXPECT_EQ(requests, (Requests{"start 0", "stop 1", c.weekendBox, c.workdayBox, reading,
                                      "startTimer"}));
        EXPECT_EQ(clock.reads, (Requests{"clock", "calendar", "tick", "offset"}));
        EXPECT_TRUE(session.running());
        EXPECT_TRUE(session.autoDayType());
        EXPECT_EQ(session.startDayType(), c.dayType);
        EXPECT_EQ(session.amount(), previousAmount);
        stopAt({10, 0, 0, 0}, c.date);
    }
}

TEST_F(CallSessionTest, TickShowsTheStopReadingAndTheAmountStopDoesNotPriceAgain) {
    startAt({10, 0, 0, 0}, monday);
    Requests tick = tickAt({10, 5, 0, 50}, monday);
    EXPECT_EQ(tick,
              (Requests{"box 310 0", "box 320 1", "stopReading 1997-1-6/1 10:5:0", "amount 48"}));
    EXPECT_EQ(session.amount(), 48);
    EXPECT_EQ(session.stopDayType(), DayType::Workday);

    clock.reads.clear();
    Requests stop = stopAt({10, 7, 30, 0}, monday);
    EXPECT_EQ(stop, (Requests{"stop 0", "start 1", "stopTimer", "box 310 0", "box 320 1",
                              "stopReading 1997-1-6/1 10:7:30", "idleCaption"}));
    EXPECT_EQ(clock.reads, (Requests{"clock", "calendar", "tick", "offset"}));
    EXPECT_FALSE(session.running());
    EXPECT_EQ(session.amount(), 48);
    EXPECT_EQ(session.stopClock(), (ClockReading{10, 7, 30, 0}));

    // The next Start shows its own reading; amount and stop reading stay until its first tick.
    startAt({11, 0, 0, 0}, monday);
    EXPECT_EQ(session.amount(), 48);
    EXPECT_EQ(session.stopClock(), (ClockReading{10, 7, 30, 0}));
}

TEST_F(CallSessionTest, CallsThatCannotComeFromTheWindowAreIgnored) {
    session.tick();
    session.stop();
    EXPECT_TRUE(view.take().empty());
    startAt({10, 0, 0, 0}, monday);
    session.start();
    EXPECT_TRUE(view.take().empty());
}

TEST_F(CallSessionTest, MidnightFromFridayIntoSaturdaySetsOnlyTheStopPair) {
    startAt({23, 50, 0, 0}, friday);
    EXPECT_EQ(
        tickAt({23, 59, 59, 80}, friday),
        (Requests{"box 310 0", "box 320 1", "stopReading 1997-1-10/5 23:59:59", "amount 36"}));
    // 600 s at 240 s before midnight, 600 s at 240 s after it: 5 units exactly, 6 charged.
    EXPECT_EQ(tickAt({0, 10, 0, 0}, saturday),
              (Requests{"box 310 1", "box 320 0", "stopReading 1997-1-11/6 0:10:0", "amount 72"}));
    EXPECT_EQ(tickAt({0, 10, 0, 20}, saturday),
              (Requests{"stopReading 1997-1-11/6 0:10:0", "amount 72"}))
        << "the pair shows the day type already";
    EXPECT_EQ(session.stopDayType(), DayType::Weekend);
    EXPECT_EQ(session.startDayType(), DayType::Workday);
    EXPECT_TRUE(session.boxChecked(B::StartWorkday));
    EXPECT_FALSE(session.boxChecked(B::StartWeekend));
}

TEST_F(CallSessionTest, DayTypeChoicesSwitchThePairAndSetTheDayTypesWhileIdle) {
    struct Click {
        bool start;
        B box;
        bool checkedNow;
        const char* partnerRequest;
        int startDayType, stopDayType;
    };
    // One sequence from the state after setUp, each click on top of the last.
    const Click clicks[] = {
        {false, B::StopWorkday, true, "box 310 0", 2, 2},
        {true, B::StartWeekend, true, "box 220 0", 3, 2},
        {true, B::StartWeekend, false, "box 220 1", 2, 2},
        {true, B::StartWorkday, false, "box 210 1", 3, 2},
        {true, B::StartWorkday, true, "box 210 0", 2, 2},
        {false, B::StopWeekend, true, "box 320 0", 2, 3},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(static_cast<int>(c.box));
        if (c.start)
            session.chooseStartDay(c.box, c.checkedNow);
        else
            session.chooseStopDay(c.box, c.checkedNow);
        EXPECT_EQ(view.take(), (Requests{c.partnerRequest}));
        EXPECT_EQ(static_cast<int>(session.startDayType()), c.startDayType);
        EXPECT_EQ(static_cast<int>(session.stopDayType()), c.stopDayType);
        EXPECT_FALSE(session.autoDayType());
        EXPECT_EQ(session.amount(), 0);
    }
}

TEST_F(CallSessionTest, AnIdleDayTypeChoiceDoesNotReachTheNextCall) {
    session.chooseStartDay(B::StartWeekend, true);
    session.chooseStopDay(B::StopWeekend, true);
    view.take();
    startAt({10, 0, 0, 0}, monday);
    EXPECT_TRUE(session.autoDayType());
    EXPECT_EQ(session.startDayType(), DayType::Workday);
    tickAt({10, 5, 0, 0}, monday);
    EXPECT_EQ(session.stopDayType(), DayType::Workday);
    EXPECT_EQ(session.amount(), 48);
}

TEST_F(CallSessionTest, ARunningDayTypeChoiceRepricesAndStopsFollowingTheCalendar) {
    startAt({10, 0, 0, 0}, monday);
    tickAt({10, 9, 0, 0}, monday); // 540 s at 90 s: 6 units, 7 charged
    session.chooseStartDay(B::StartWeekend, true);
    // Weekend 9..12 is time tariff 3, 150 s: 3.6 units, 4 charged.
    EXPECT_EQ(view.take(), (Requests{"box 220 0", "amount 48"}));
    EXPECT_FALSE(session.autoDayType());

    // From now on no tick and no Stop touches a pair, past midnight too.
    EXPECT_EQ(tickAt({0, 30, 0, 0}, tuesday).front(), "stopReading 1997-1-7/2 0:30:0");
    EXPECT_EQ(session.stopDayType(), DayType::Workday);
    clock.set({0, 31, 0, 0}, saturday);
    session.tick();
    EXPECT_EQ(view.take().front(), "stopReading 1997-1-11/6 0:31:0");
    EXPECT_EQ(session.stopDayType(), DayType::Workday);
    Requests stop = stopAt({0, 32, 0, 0}, saturday);
    EXPECT_EQ(stop, (Requests{"stop 0", "start 1", "stopTimer", "stopReading 1997-1-11/6 0:32:0",
                              "idleCaption"}));
    // The next Start follows the calendar again.
    startAt({10, 0, 0, 0}, saturday);
    EXPECT_TRUE(session.autoDayType());
    EXPECT_EQ(tickAt({10, 1, 0, 0}, saturday).front(), "box 310 1");
}

TEST_F(CallSessionTest, AreaChoicesUncheckTheOtherBoxesAndRepriceOnlyWhileRunning) {
    session.chooseArea(TariffArea::Region200, true);
    EXPECT_EQ(view.take(), (Requests{"box 410 0", "box 420 0", "box 440 0"}));
    EXPECT_EQ(session.area(), TariffArea::Region200);
    EXPECT_TRUE(session.boxChecked(B::AreaRegion200));
    EXPECT_FALSE(session.autoDayType());

    startAt({10, 0, 0, 0}, monday);
    EXPECT_EQ(tickAt({10, 1, 0, 0}, monday).back(), "amount 72"); // 60 s at 12 s: 5, 6 charged
    session.chooseArea(TariffArea::City, true);
    EXPECT_EQ(view.take(), (Requests{"box 420 0", "box 430 0", "box 440 0", "amount 12"}));
    EXPECT_TRUE(session.autoDayType());

    // A click on the checked box leaves no box checked; area and price stay.
    session.chooseArea(TariffArea::City, false);
    EXPECT_EQ(view.take(), (Requests{"box 420 0", "box 430 0", "box 440 0", "amount 12"}));
    EXPECT_EQ(session.area(), TariffArea::City);
    for (B box : {B::AreaCity, B::AreaRegion50, B::AreaRegion200, B::AreaFern})
        EXPECT_FALSE(session.boxChecked(box));
    session.chooseArea(TariffArea::City, true);
    EXPECT_TRUE(session.boxChecked(B::AreaCity));
}

TEST_F(CallSessionTest, AChoiceBeforeTheFirstTickIsPricedByThatTick) {
    // First call of the run: no stop reading and no stop day type exist yet.
    startAt({10, 0, 0, 0}, monday);
    session.chooseArea(TariffArea::Fern, true);
    EXPECT_EQ(view.take(), (Requests{"box 410 0", "box 420 0", "box 430 0"}));
    EXPECT_EQ(session.amount(), 0);
    EXPECT_EQ(tickAt({10, 0, 23, 0}, monday).back(), "amount 36"); // 23 s at 11.5 s: 2, 3 charged
    stopAt({10, 0, 30, 0}, monday);

    // A later call: the previous call's stop reading is not used either.
    startAt({18, 0, 0, 0}, monday);
    session.chooseStartDay(B::StartWeekend, true);
    session.chooseArea(TariffArea::City, true);
    EXPECT_EQ(view.take(), (Requests{"box 220 0", "box 420 0", "box 430 0", "box 440 0"}));
    EXPECT_EQ(session.amount(), 36);
    EXPECT_EQ(tickAt({18, 2, 30, 0}, monday).back(), "amount 24"); // 150 s at 150 s: 1, 2 charged
}

TEST_F(CallSessionTest, LongCallsArePricedForTheirWholeLengthDayByDay) {
    struct Case {
        ClockReading startClock;
        CalendarReading startDate;
        ClockReading stopClock;
        CalendarReading stopDate;
        const char* amount;
    };
    // City, workday: 10..24 is 437 units, 0..10 is 171, a whole workday 648, a whole
    // Saturday or Sunday 504.
    const Case cases[] = {
        // 24.5 hours: 437 + 231 = 668 units, 669 charged.
        {{10, 0, 0, 0}, monday, {10, 30, 0, 0}, tuesday, "amount 8028"},
        // 23 h 40 min, same hour, stop earlier: 417 + 171 + 4200/90 = 634.67, 635 charged.
        {{10, 30, 0, 0}, monday, {10, 10, 0, 0}, tuesday, "amount 7620"},
        // Friday noon to Monday noon, over a weekend: 357 + 504 + 504 + 291 = 1656.
        {{12, 0, 0, 0}, friday, {12, 0, 0, 0}, nextMonday, "amount 19884"},
        // Monday 10:00 to Thursday 9:00: 437 + 648 + 648 + 171 = 1904 units.
        {{10, 0, 0, 0}, monday, {9, 0, 0, 0}, {1997, 1, 9, 4}, "amount 22860"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        startAt(c.startClock, c.startDate);
        EXPECT_EQ(tickAt(c.stopClock, c.stopDate).back(), c.amount);
        stopAt(c.stopClock, c.stopDate);
    }
}

TEST_F(CallSessionTest, TheAmountNeverFallsWhileALongCallRuns) {
    startAt({21, 17, 3, 0}, friday);
    Pfennig previous = 0;
    std::int64_t second = 21 * 3600 + 17 * 60 + 3;
    std::int64_t day = 10;
    for (int n = 0; n < 400; ++n) {
        second += 877; // a little under a quarter of an hour
        day += second / 86400;
        second %= 86400;
        auto hour = static_cast<std::uint16_t>(second / 3600);
        auto minute = static_cast<std::uint16_t>(second / 60 % 60);
        auto sec = static_cast<std::uint16_t>(second % 60);
        auto dayOfWeek = static_cast<std::uint16_t>((day - 5) % 7);
        tickAt({hour, minute, sec, 0}, {1997, 1, static_cast<std::uint16_t>(day), dayOfWeek});
        ASSERT_GE(session.amount(), previous) << n;
        previous = session.amount();
    }
}

TEST_F(CallSessionTest, ACallStoppedBeforeItsFirstTickIsPricedAtStop) {
    startAt({9, 0, 0, 0}, monday);
    tickAt({9, 10, 0, 0}, monday); // the previous call: 600 s at 90 s, 7 units charged
    stopAt({9, 10, 0, 0}, monday);
    EXPECT_EQ(session.amount(), 84);

    startAt({10, 0, 0, 0}, saturday);
    session.chooseArea(TariffArea::Fern, true);
    view.take();
    Requests stop = stopAt({10, 0, 0, 10}, saturday);
    EXPECT_EQ(stop, (Requests{"stop 0", "start 1", "stopTimer", "box 310 1", "box 320 0",
                              "stopReading 1997-1-11/6 10:0:0", "amount 12", "idleCaption"}));
    EXPECT_EQ(session.amount(), 12);
    ASSERT_TRUE(session.lastPricing().has_value());
    EXPECT_EQ(session.lastPricing()->area, TariffArea::Fern);
    EXPECT_EQ(session.lastPricing()->stopDayType, DayType::Weekend);
    EXPECT_EQ(session.lastPricing()->chargedUnits, 1);
    EXPECT_TRUE(session.hasStopReading());
}

// The clock is set during a call: the readings are shown as the clock gives them, the call
// is priced for the time that really passed, from the start reading on.
TEST(CallSessionClockSetting, PricesTheTimeThatReallyPassed) {
    constexpr CalendarReading summerTimeSunday{1997, 3, 30, 0};
    constexpr CalendarReading winterTimeSunday{1997, 10, 26, 0};
    constexpr std::int64_t timePasses = -1;
    struct Step {
        ClockReading clock;
        CalendarReading date;
        std::int64_t setWhile; // ms that pass while the clock is set to this; or timePasses
        int pfennig;           // on display after the tick at this reading
        bool stopWeekend;
    };
    struct Case {
        const char* what;
        ClockReading startClock;
        CalendarReading startDate;
        TariffArea area;
        std::vector<Step> steps;
    };
    // Fern on a workday from 9 to 12: 11.5 s a unit; from 21 to 2, and all night on a
    // Sunday: 25 s. A clock taken at its word would price the rows marked "shown:".
    const Case cases[] = {
        {"back seconds across the hour, after the first tick",
         {11, 0, 5, 0},
         monday,
         TariffArea::Fern,
         {{{11, 0, 6, 0}, monday, timePasses, 12, false},
          // shown: 10:59:58 before 11:00 is the next day, almost 24 hours
          {{10, 59, 58, 0}, monday, 200, 12, false},
          // 23.2 s really passed (3 units); shown: 15 s (2 units)
          {{11, 0, 20, 0}, monday, timePasses, 36, false}}},
        {"back seconds across the hour, before the first tick",
         {11, 0, 5, 0},
         monday,
         TariffArea::Fern,
         {{{10, 59, 58, 0}, monday, 150, 12, false},
          {{11, 0, 20, 0}, monday, timePasses, 24, false}}},
        {"forward seconds",
         {10, 0, 0, 0},
         monday,
         TariffArea::Fern,
         {{{10, 0, 10, 0}, monday, timePasses, 12, false},
          {{10, 0, 15, 0}, monday, 200, 12, false},
          // 20.2 s really passed (2 units); shown: 25 s (3 units)
          {{10, 0, 25, 0}, monday, timePasses, 24, false}}},
        {"the clock set on an hour at 2:00, the zone's offset unchanged",
         {1, 59, 50, 0},
         summerTimeSunday,
         TariffArea::Fern,
         {{{1, 59, 59, 0}, summerTimeSunday, timePasses, 12, true},
          // shown: an hour and ten seconds, 145 units
          {{3, 0, 0, 0}, summerTimeSunday, 1000, 12, true},
          {{3, 0, 40, 0}, summerTimeSunday, timePasses, 36, true}}},
        {"the clock set back an hour at 3:00, the zone's offset unchanged",
         {2, 59, 50, 0},
         winterTimeSunday,
         TariffArea::Fern,
         {{{2, 59, 59, 0}, winterTimeSunday, timePasses, 12, true},
          {{2, 0, 0, 0}, winterTimeSunday, 1000, 12, true},
          // shown: a stop before the start, one unit for the next hour
          {{2, 0, 30, 0}, winterTimeSunday, timePasses, 24, true}}},
        {"back seconds across midnight",
         {23, 59, 50, 0},
         friday,
         TariffArea::Fern,
         {{{0, 0, 5, 0}, saturday, timePasses, 12, true},
          // The call has reached Saturday, though the clock shows Friday again.
          {{23, 59, 58, 0}, friday, 200, 12, true},
          // 52.2 s really passed (3 units); shown: 45 s (2 units)
          {{0, 0, 35, 0}, saturday, timePasses, 36, true}}},
        {"forward an hour across midnight",
         {23, 30, 0, 0},
         friday,
         TariffArea::Fern,
         {{{23, 30, 10, 0}, friday, timePasses, 12, false},
          // The call is still on Friday: shown, an hour on Saturday
          {{0, 30, 10, 0}, saturday, 200, 12, false},
          {{0, 30, 40, 0}, saturday, timePasses, 24, false}}},
        {"the date back one day",
         {10, 0, 0, 0},
         monday,
         TariffArea::Fern,
         {{{10, 0, 5, 0}, monday, timePasses, 12, false},
          {{10, 0, 5, 0}, sunday, 200, 12, false},
          {{10, 0, 20, 0}, sunday, timePasses, 24, false}}},
        {"the date forward one day",
         {10, 0, 0, 0},
         monday,
         TariffArea::Fern,
         {{{10, 0, 5, 0}, monday, timePasses, 12, false},
          // shown: a whole day
          {{10, 0, 5, 0}, tuesday, 200, 12, false},
          {{10, 0, 20, 0}, tuesday, timePasses, 24, false}}},
        {"no setting: hundredths and a tick count a few ms off price by the readings",
         {10, 0, 0, 99},
         monday,
         TariffArea::City,
         // 89.01 s by the clock, 90 whole seconds; 89.005 s by the tick count: one unit,
         // 2 charged
         {{{10, 1, 30, 0}, monday, 89005, 24, false},
          // 180 whole seconds, 179.005 s by the tick count: two units, 3 charged
          {{10, 3, 0, 0}, monday, 90000, 36, false},
          // 270 whole seconds, 268.995 s by the tick count: more than a second apart, so
          // 269 s are billed, 2.99 units, 3 charged
          {{10, 4, 30, 0}, monday, 89990, 36, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedClock clock;
        RecordingView view;
        CallSession session(clock, view);
        session.setUp();
        session.chooseArea(c.area, true);
        clock.set(c.startClock, c.startDate);
        session.start();
        Pfennig shown = 0;
        for (const Step& step : c.steps) {
            if (step.setWhile == timePasses)
                clock.set(step.clock, step.date);
            else
                clock.setClockTo(step.clock, step.date, step.setWhile);
            view.take();
            session.tick();
            Requests requests = view.take();
            ASSERT_FALSE(requests.empty());
            EXPECT_EQ(requests.back(), "amount " + std::to_string(step.pfennig))
                << RecordingView::reading(step.clock, step.date);
            EXPECT_EQ(session.stopClock(), step.clock);
            EXPECT_EQ(session.stopDate(), step.date);
            EXPECT_EQ(session.boxChecked(B::StopWeekend), step.stopWeekend);
            EXPECT_GE(session.amount(), shown);
            shown = session.amount();
        }
        EXPECT_EQ(session.startClock(), c.startClock);
        EXPECT_EQ(session.startDate(), c.startDate);
        clock.set(c.steps.back().clock, c.steps.back().date);
        session.stop();
        EXPECT_EQ(session.amount(), shown);
    }
}

TEST(CallSessionClockSetting, AClockSetBackOnTheSameDateNeverGivesANegativeAmount) {
    ScriptedClock clock;
    RecordingView view;
    CallSession session(clock, view);
    session.setUp();
    clock.set({2, 50, 0, 0}, monday);
    session.start();
    clock.setClockTo({2, 10, 0, 0}, monday, 200);
    session.tick();
    EXPECT_EQ(view.take().back(), "amount 12");
}

// Runs a call on a TimedClock: `ticks` ticks `period` ms apart, the clock moved by
// clockStep(n) ms beside the real time before tick n (1, 2, ...); `check` runs after every
// tick, and the call ends where it fails. Returns the amount in Pfennig after Stop, or -1.
template <class Step, class Check>
long runTimedCall(TimedClock& clock, TariffArea area, int ticks, std::int64_t period,
                  Step clockStep, Check check) {
    RecordingView view;
    CallSession session(clock, view);
    session.setUp();
    session.chooseArea(area, true);
    session.start();
    for (int n = 1; n <= ticks; ++n) {
        clock.pass(period, clockStep(n));
        session.tick();
        view.take();
        if (!check(session))
            return -1;
    }
    session.stop();
    return session.amount();
}

// The clock runs on but not with the tick count: a time synchronisation slews it or steps it
// in small amounts, or it runs wrong. Over the whole call, the time priced stays within a
// second of the tick count's; a clock that nobody moves is priced at its readings.
TEST(CallSessionClockDrift, PricesWithinASecondOfTheTickCount) {
    struct Case {
        const char* what;
        TariffArea area;
        int ticks; // 200 ms apart
        std::int64_t (*clockStep)(int tick);
        long pfennig;
        bool atItsReadings = false;        // priced at every stop reading exactly as it is
        std::uint16_t startHundredths = 0; // of 10:00:00
    };
    // Workday 10:00: Fern 11.5 s a unit, City 90 s. 300 ticks are a minute: 6 units Fern.
    const Case cases[] = {
        {"nobody moves the clock", TariffArea::Fern, 300, [](int) { return std::int64_t{0}; }, 72,
         true},
        // Taken at its word, each step as real, the clock gives DM 0.36, 0.12, 0.96 and 0.96.
        {"0.1 s back at every tick: half speed", TariffArea::Fern, 300,
         [](int) { return std::int64_t{-100}; }, 72},
        {"0.19 s back at every tick: it almost stands", TariffArea::Fern, 300,
         [](int) { return std::int64_t{-190}; }, 72},
        {"0.1 s forward at every tick", TariffArea::Fern, 300,
         [](int) { return std::int64_t{100}; }, 72},
        {"1 s forward every 2 s", TariffArea::Fern, 300,
         [](int n) { return std::int64_t{n % 10 == 0 ? 1000 : 0}; }, 72},
        {"0.99 s forward at every tick: just under a setting", TariffArea::Fern, 300,
         [](int) { return std::int64_t{990}; }, 72},
        {"1.01 s forward at every tick: just over, each a setting", TariffArea::Fern, 300,
         [](int) { return std::int64_t{1010}; }, 72},
        {"0.9 s forward and back, alternately", TariffArea::Fern, 300,
         [](int n) { return std::int64_t{n % 2 ? 900 : -900}; }, 72},
        {"0.5 s forward and 0.3 s back, alternately", TariffArea::Fern, 300,
         [](int n) { return std::int64_t{n % 2 ? 500 : -300}; }, 72},
        {"set an hour forward once", TariffArea::Fern, 300,
         [](int n) { return std::int64_t{n == 100 ? 3600000 : 0}; }, 72},
        {"set 10 s back once", TariffArea::Fern, 300,
         [](int n) { return std::int64_t{n == 100 ? -10000 : 0}; }, 72},
        // 500 ppm for an hour: 1.8 s. 3601.6 s really is 41 units City; the clock shows
        // 3599.8 s, 40 units. 3598.6 s is 40 units; the clock shows 3600.4 s, 41.
        {"slewed 500 ppm slow for an hour", TariffArea::City, 18008,
         [](int n) { return std::int64_t{n % 10 == 0 ? -1 : 0}; }, 492},
        {"slewed 500 ppm fast for an hour", TariffArea::City, 17993,
         [](int n) { return std::int64_t{n % 10 == 0 ? 1 : 0}; }, 480},
        // Started late or early in its second: 21.2 s are 22 whole seconds from 10:00:00.99
        // and 21 from 10:00:00.00, 2 units either way; 23.8 s are 24 and 23, 3 units.
        {"nobody moves the clock, 21.2 s from .99", TariffArea::Fern, 106,
         [](int) { return std::int64_t{0}; }, 24, true, 99},
        {"nobody moves the clock, 23.8 s from .00", TariffArea::Fern, 119,
         [](int) { return std::int64_t{0}; }, 36, true, 0},
        {"50 % fast, 21.2 s from .99", TariffArea::Fern, 106, [](int) { return std::int64_t{100}; },
         24, false, 99},
        {"50 % fast, 21.2 s from .00", TariffArea::Fern, 106, [](int) { return std::int64_t{100}; },
         24, false, 0},
        {"50 % slow, 23.8 s from .00", TariffArea::Fern, 119,
         [](int) { return std::int64_t{-100}; }, 36, false, 0},
        {"50 % slow, 23.8 s from .99", TariffArea::Fern, 119,
         [](int) { return std::int64_t{-100}; }, 36, false, 99},
        // 22 s and 23 s are 22 and 23 whole seconds from any start.
        {"twice as fast, 22 s from .99", TariffArea::Fern, 110,
         [](int) { return std::int64_t{200}; }, 24, false, 99},
        {"it stands, 23 s from .00", TariffArea::Fern, 115, [](int) { return std::int64_t{-200}; },
         36, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimedClock clock;
        clock.showLocal({{10, 0, 0, c.startHundredths}, monday});
        const std::int64_t start = clock.universal;
        const TickCount startTicks = clock.ticks;
        long pfennig =
            runTimedCall(clock, c.area, c.ticks, 200, c.clockStep, [&](const CallSession& session) {
                const CallMoment& priced = session.pricedStop();
                std::int64_t pricedAt = *momentMilliseconds(priced.clock, priced.date);
                std::int64_t pricedTime = pricedAt - start;
                std::int64_t billedTime = (pricedAt / 1000 - start / 1000) * 1000;
                std::int64_t tickTime = static_cast<std::int64_t>(clock.ticks - startTicks);
                bool withinTolerance = std::abs(pricedTime - tickTime) <= clockStepTolerance &&
                                       std::abs(billedTime - tickTime) < 1000;
                bool readingsKept = !c.atItsReadings || priced.clock == session.stopClock();
                EXPECT_TRUE(withinTolerance && readingsKept)
                    << "at tick " << tickTime / 200 << ": priced " << pricedTime << " ms, billed "
                    << billedTime / 1000 << " s, tick count " << tickTime << " ms, stop reading "
                    << RecordingView::reading(session.stopClock(), session.stopDate());
                return withinTolerance && readingsKept;
            });
        EXPECT_EQ(pfennig, c.pfennig);
    }
}

// Summer time begins or ends during a call: the local time changes, and the call goes on at
// the new local time, each real second priced at the band the clock showed then. A setting
// of the clock in the same call is still priced at the time that really passed.
TEST(CallSessionSummerTime, PricesEachSecondAtTheLocalTimeItHad) {
    constexpr CalendarReading lastSundayInMarch{1997, 3, 30, 0};
    constexpr CalendarReading lastSundayInOctober{1997, 10, 26, 0};
    struct Setting {
        int atSecond; // of real time since the start
        std::int64_t by;
    };
    struct Case {
        const char* what;
        CallMoment start;
        std::int32_t startOffset;
        int seconds;
        std::vector<Setting> settings;
        long pfennig;
        ClockReading shownAtStop;
    };
    // Fern on a Sunday: 25 s a unit until 5:00, 20 s from 5:00.
    const Case cases[] = {
        // 4 h before 5:00: 577 units; walked on summer time to 5:30, 595.
        {"summer time ends, four hours from 1:30",
         {{1, 30, 0, 0}, lastSundayInOctober},
         120,
         4 * 3600,
         {},
         6924,
         {4, 30, 0, 0}},
        // 1:30-2:00 and 3:00-5:00 at 25 s, 5:00-6:30 at 20 s: 631 units; walked on winter
        // time to 5:30, 595.
        {"summer time begins, four hours from 1:30",
         {{1, 30, 0, 0}, lastSundayInMarch},
         60,
         4 * 3600,
         {},
         7572,
         {6, 30, 0, 0}},
        // 2:30-3:00 and 2:00-5:00 at 25 s, 5:00-5:30 at 20 s: 595 units.
        {"summer time ends, then the band changes at 5:00",
         {{2, 30, 0, 0}, lastSundayInOctober},
         120,
         4 * 3600,
         {},
         7140,
         {5, 30, 0, 0}},
        // 1:00-2:00 and 3:00-5:00 at 25 s, 5:00-5:30 at 20 s: 523 units.
        {"summer time begins, then the band changes at 5:00",
         {{1, 0, 0, 0}, lastSundayInMarch},
         60,
         3 * 3600 + 1800,
         {},
         6276,
         {5, 30, 0, 0}},
        {"summer time ends during 20 minutes",
         {{2, 50, 0, 0}, lastSundayInOctober},
         120,
         20 * 60,
         {},
         588,
         {2, 10, 0, 0}},
        {"summer time begins during 20 minutes",
         {{1, 50, 0, 0}, lastSundayInMarch},
         60,
         20 * 60,
         {},
         588,
         {3, 10, 0, 0}},
        {"summer time ends, the clock set 10 minutes on after it",
         {{1, 30, 0, 0}, lastSundayInOctober},
         120,
         4 * 3600,
         {{3 * 3600, 600000}},
         6924,
         {4, 40, 0, 0}},
        // The clock, 5 minutes slow, changes to summer time 5 minutes late: still 631 units.
        {"summer time begins, the clock set 5 minutes back before it",
         {{1, 30, 0, 0}, lastSundayInMarch},
         60,
         4 * 3600,
         {{900, -300000}},
         7572,
         {6, 25, 0, 0}},
        {"summer time ends, the clock set back 10 s and on 10 s around it",
         {{2, 50, 0, 0}, lastSundayInOctober},
         120,
         20 * 60,
         {{300, -10000}, {900, 10000}},
         588,
         {2, 10, 0, 0}},
        // The tick that reaches 2:00 also sets the clock 2 s on: 1:30-2:00 and 3:00-5:00 at
        // 25 s, 5:00-6:59:59 at 20 s, 719.95 units; on winter time to 5:59:59, 683.95.
        {"summer time begins in the tick that sets the clock 2 s on",
         {{1, 30, 0, 0}, lastSundayInMarch},
         60,
         1800 + 4 * 3600 - 1,
         {{1800, 2000}},
         8640,
         {7, 0, 1, 0}},
        // 2:30-3:00 and 2:00-5:00 at 25 s, 5:00-5:30 at 20 s: 594 units; on summer time
        // to 6:30, 630.
        {"summer time ends in the tick that sets the clock 2 s on",
         {{2, 30, 0, 0}, lastSundayInOctober},
         120,
         4 * 3600,
         {{1800, 2000}},
         7140,
         {5, 30, 2, 0}},
        // No change of offset: 1:30-5:00 at 25 s, 5:00-5:30 at 20 s, 595 units.
        {"in January, the clock set an hour on",
         {{1, 30, 0, 0}, sunday},
         60,
         4 * 3600,
         {{3600, 3600000}},
         7140,
         {6, 30, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimedClock clock;
        clock.showLocal(c.start, c.startOffset);
        clock.zoneAt = berlin1997;
        auto step = [&](int n) {
            std::int64_t by = 0;
            for (const Setting& setting : c.settings)
                by += setting.atSecond == n ? setting.by : 0;
            return by;
        };
        long pfennig = runTimedCall(clock, TariffArea::Fern, c.seconds, 1000, step,
                                    [](const CallSession&) { return true; });
        EXPECT_EQ(pfennig, c.pfennig);
        EXPECT_EQ(clock.readClock(), c.shownAtStop);
    }
}

} // namespace
