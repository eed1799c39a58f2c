#pragma once

#include "meter/session/call_session.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The tick count of a clock that a test sets: it runs on as far as the clock does in universal
// time (the local time less the zone's offset, in minutes), less what the test calls a setting
// of the clock. Where the clock goes back without being called set (between two calls of a
// test), the tick count stands.
class FollowingTickCount {
public:
    TickCount at(const ClockReading& clock, const CalendarReading& date, std::int64_t clockSetBy,
                 std::int32_t zoneOffset = 0) {
        std::optional<std::int64_t> moment = momentMilliseconds(clock, date);
        if (!moment)
            return ticks_;
        std::int64_t real = *moment - zoneOffset * millisecondsPerMinute - clockSetBy;
        if (lastReal_ && real > *lastReal_)
            ticks_ += static_cast<TickCount>(real - *lastReal_);
        lastReal_ = real;
        return ticks_;
    }

private:
    TickCount ticks_ = 5000000;
    std::optional<std::int64_t> lastReal_;
};

// A clock that gives the readings the test sets and notes the order of the reads.
struct ScriptedClock : ClockSource {
    ClockReading clock;
    CalendarReading date;
    std::int64_t clockSetBy = 0; // milliseconds
    FollowingTickCount ticks;
    std::vector<std::string> reads;

    // Time passes until the clock shows this reading.
    void set(ClockReading c, CalendarReading d) { clock = c, date = d; }
    // The clock is set to this reading while `passed` milliseconds really pass.
    void setClockTo(ClockReading c, CalendarReading d, std::int64_t passed) {
        std::int64_t from = momentMilliseconds(clock, date).value_or(0);
        clockSetBy += momentMilliseconds(c, d).value_or(from) - from - passed;
        set(c, d);
    }
    ClockReading readClock() override {
        reads.push_back("clock");
        return clock;
    }
    CalendarReading readCalendar() override {
        reads.push_back("calendar");
        return date;
    }
    TickCount readTickCount() override {
        reads.push_back("tick");
        return ticks.at(clock, date, clockSetBy, zoneOffset);
    }
    std::int32_t readZoneOffset() override {
        reads.push_back("offset");
        return zoneOffset;
    }
    std::int32_t zoneOffset = 0; // minutes
};

// A clock that shows universal time plus its zone's offset, with a tick count: real time
// passes for both, and the test can move the clock beside it. The zone's offset follows
// the clock's universal time by zoneAt, when the test gives a rule.
struct TimedClock : ClockSource {
    std::int64_t universal = 0;  // milliseconds since 1970 on the clock, less the offset
    std::int32_t zoneOffset = 0; // minutes
    TickCount ticks = 5000000;
    std::int32_t (*zoneAt)(std::int64_t universal) = nullptr;

    // The clock shows this local time at this offset.
    void showLocal(const CallMoment& local, std::int32_t offset = 0) {
        zoneOffset = offset;
        universal = momentMilliseconds(local.clock, local.date).value_or(0) -
                    offset * millisecondsPerMinute;
    }
    // `milliseconds` really pass; the clock moves on as far, and `clockStep` more.
    void pass(std::int64_t milliseconds, std::int64_t clockStep = 0) {
        ticks += static_cast<TickCount>(milliseconds);
        universal += milliseconds + clockStep;
        followZone();
    }
    void followZone() {
        if (zoneAt)
            zoneOffset = zoneAt(universal);
    }
    CallMoment local() const { return momentAt(universal + zoneOffset * millisecondsPerMinute); }
    ClockReading readClock() override { return local().clock; }
    CalendarReading readCalendar() override { return local().date; }
    TickCount readTickCount() override { return ticks; }
    std::int32_t readZoneOffset() override { return zoneOffset; }
};

// Central European time in 1997: summer time (+2 h) from 30 March to 26 October, each time
// at 1:00 universal time; +1 h otherwise.
inline std::int32_t berlin1997(std::int64_t universal) {
    const std::int64_t summerFrom = *momentMilliseconds({1, 0, 0, 0}, {1997, 3, 30, 0});
    const std::int64_t summerTo = *momentMilliseconds({1, 0, 0, 0}, {1997, 10, 26, 0});
    return universal >= summerFrom && universal < summerTo ? 120 : 60;
}

// A view that writes down every request, one line each; the next-unit readings and the
// warnings are kept apart from the other requests, in the order they came.
struct RecordingView : CallSessionView {
    std::vector<std::string> requests;
    std::vector<std::optional<std::int64_t>> nextUnits;
    int warnings = 0;

    static std::string reading(const ClockReading& c, const CalendarReading& d) {
        return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
               std::to_string(d.day) + "/" + std::to_string(d.dayOfWeek) + " " +
               std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
               std::to_string(c.second);
    }
    std::vector<std::string> take() { return std::exchange(requests, {}); }

    void setStartEnabled(bool on) override { requests.push_back("start " + std::to_string(on)); }
    void setStopEnabled(bool on) override { requests.push_back("stop " + std::to_string(on)); }
    void setBoxChecked(ChoiceBox box, bool on) override {
        requests.push_back("box " + std::to_string(static_cast<int>(box)) + " " +
                           std::to_string(on));
    }
    void showStartReading(const ClockReading& c, const CalendarReading& d) override {
        requests.push_back("startReading " + reading(c, d));
    }
    void showStopReading(const ClockReading& c, const CalendarReading& d) override {
        requests.push_back("stopReading " + reading(c, d));
    }
    void showAmount(Pfennig amount) override {
        requests.push_back("amount " + std::to_string(amount));
    }
    void showIdleCaption() override { requests.push_back("idleCaption"); }
    void startMeterTimer() override { requests.push_back("startTimer"); }
    void stopMeterTimer() override { requests.push_back("stopTimer"); }
    void showNextUnit(std::optional<std::int64_t> seconds) override {
        nextUnits.push_back(seconds);
    }
    void warnOfNextUnit() override { ++warnings; }
};
