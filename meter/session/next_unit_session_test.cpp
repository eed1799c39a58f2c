#include "meter/session/call_session.h"
#include "meter/session/session_test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// What the session showed after each second of a call: its charged units and the reading.
struct Second {
    std::int32_t units = 0;
    std::int64_t reading = 0;
};

// A zone whose clock goes on by an hour at 4:30 local time on 6 January 1997 (over the
// 5:00 band boundary), so that the jump changes the unit length.
std::int32_t jumpOverFive(std::int64_t universal) {
    static const std::int64_t jump = *momentMilliseconds({3, 30, 0, 0}, {1997, 1, 6, 1});
    return universal >= jump ? 120 : 60;
}

struct Countdown {
    const char* what;
    CallMoment start;
    TariffArea area;
    int seconds;
    // The second after which the clock is set, and by how much (milliseconds); none at 0.
    int setAt = 0;
    std::int64_t setBy = 0;
    std::int32_t (*zoneAt)(std::int64_t) = nullptr;
    // The second at which the zone's offset changes: no reading before it can foresee that.
    int zoneChangeAt = 0;
};

std::vector<Second> runCall(const Countdown& c, RecordingView& view) {
    TimedClock clock;
    clock.zoneAt = c.zoneAt;
    clock.showLocal(c.start, c.zoneAt ? 60 : 0);
    clock.followZone();
    CallSession session(clock, view);
    session.setUp();
    session.chooseArea(c.area, true);
    session.start();
    std::vector<Second> seconds;
    for (int s = 1; s <= c.seconds; ++s) {
        clock.pass(1000, s == c.setAt ? c.setBy : 0);
        session.tick();
        seconds.push_back({session.lastPricing()->chargedUnits, *session.nextUnitSeconds()});
    }
    session.stop();
    return seconds;
}

constexpr CalendarReading monday{1997, 1, 6, 1};
constexpr CalendarReading friday{1997, 1, 10, 5};

const Countdown countdowns[] = {
    {"through 18:00, City", {{17, 58, 0, 0}, monday}, TariffArea::City, 400},
    {"through midnight, Friday into Saturday",
     {{23, 58, 0, 0}, friday},
     TariffArea::Region200,
     400},
    {"the clock set on by half an hour while it counts down",
     {{17, 58, 0, 0}, monday},
     TariffArea::City,
     400,
     50,
     30 * 60000},
    {"the clock set back over midnight",
     {{0, 0, 30, 0}, monday},
     TariffArea::Fern,
     300,
     40,
     -3600000},
    {"the zone's offset changes over 5:00",
     {{4, 28, 0, 0}, monday},
     TariffArea::City,
     600,
     0,
     0,
     jumpOverFive,
     120},
};

// Each reading names the second at which the amount on display takes its next unit, whatever
// the clock did, counted on the time line the amount is priced on.
TEST(NextUnitCountdown, EachReadingEndsWhereTheAmountTakesItsNextUnit) {
    for (const Countdown& c : countdowns) {
        RecordingView view;
        std::vector<Second> seconds = runCall(c, view);
        int checked = 0;
        for (std::size_t i = 0; i < seconds.size(); ++i) {
            const std::size_t next = i + static_cast<std::size_t>(seconds[i].reading);
            if (next >= seconds.size())
                break;
            if (i + 1 < std::size_t(c.zoneChangeAt) && next + 1 >= std::size_t(c.zoneChangeAt))
                continue;
            ASSERT_EQ(seconds[next - 1].units, seconds[i].units) << c.what << " after " << i + 1;
            ASSERT_EQ(seconds[next].units, seconds[i].units + 1) << c.what << " after " << i + 1;
            ++checked;
        }
        EXPECT_GT(checked, 200) << c.what;
        // It counts down by one a second between units, and Stop takes the seconds away.
        EXPECT_EQ(seconds[1].reading, seconds[0].reading - 1) << c.what;
        EXPECT_EQ(view.nextUnits.back(), std::nullopt) << c.what;
    }
}

TEST(NextUnitCountdown, FollowsTheUnitLengthOverABandBoundary) {
    RecordingView view;
    // At 17:58 a City unit lasts 90 s, from 18:00 150 s: after 1 s, 89 s to go; after the
    // first unit at 17:59:30 its 30 s to 18:00 are a third, and two thirds take 100 s more.
    std::vector<Second> seconds = runCall(countdowns[0], view);
    EXPECT_EQ(seconds[0].reading, 89);
    EXPECT_EQ(seconds[89].reading, 130);
    EXPECT_EQ(seconds[89].units, 2);
}

TEST(NextUnitCountdown, ShowsNoSecondsBeforeTheFirstTickNorAfterStop) {
    ScriptedClock clock;
    RecordingView view;
    CallSession session(clock, view);
    session.setUp();
    clock.set({10, 0, 0, 0}, monday);
    session.start();
    EXPECT_TRUE(view.nextUnits.empty());
    EXPECT_EQ(session.nextUnitSeconds(), std::nullopt);
    clock.set({10, 0, 1, 0}, monday);
    session.tick();
    EXPECT_EQ(view.nextUnits, (std::vector<std::optional<std::int64_t>>{89}));
    clock.set({10, 0, 2, 0}, monday);
    session.stop();
    EXPECT_EQ(view.nextUnits.back(), std::nullopt);
    // A call stopped before its first tick shows no seconds either.
    view.nextUnits.clear();
    session.start();
    session.stop();
    EXPECT_TRUE(view.nextUnits.empty());
}

// The warning sounds once for each new unit, when three seconds are left: for the units that
// begin after Start, never for the first one and never after Stop.
TEST(UnitWarning, SoundsThreeSecondsBeforeEachNewUnitOnlyWhileOn) {
    struct Run {
        bool on;
        int seconds;
        int warnings;
    };
    // 10:00 on a Monday, City: a unit each 90 s.
    const Run runs[] = {
        {true, 86, 0}, {true, 87, 1}, {true, 200, 2}, {true, 267, 3}, {false, 267, 0}};
    for (const Run& run : runs) {
        TimedClock clock;
        clock.showLocal({{10, 0, 0, 0}, monday});
        RecordingView view;
        CallSession session(clock, view);
        session.setUp();
        session.setUnitWarning(run.on);
        session.start();
        std::vector<std::int64_t> warnedAt;
        for (int s = 1; s <= run.seconds; ++s) {
            clock.pass(1000);
            int before = view.warnings;
            session.tick();
            if (view.warnings != before)
                warnedAt.push_back(*session.nextUnitSeconds());
        }
        session.stop();
        // Time goes on after Stop, past the next unit: nothing sounds.
        clock.pass(10000);
        session.tick();
        EXPECT_EQ(view.warnings, run.warnings) << run.seconds;
        for (std::int64_t reading : warnedAt)
            EXPECT_EQ(reading, unitWarningSeconds);
    }
}

TEST(UnitWarning, SwitchedOnWithinTheLastSecondsSoundsForThatUnitOnce) {
    TimedClock clock;
    clock.showLocal({{10, 0, 0, 0}, monday});
    RecordingView view;
    CallSession session(clock, view);
    session.setUp();
    session.start();
    for (int s = 1; s <= 88; ++s) {
        clock.pass(1000);
        session.tick();
    }
    session.setUnitWarning(true);
    clock.pass(200);
    session.tick();
    clock.pass(200);
    session.tick();
    EXPECT_EQ(view.warnings, 1);
}

} // namespace
