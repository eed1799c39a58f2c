#pragma once

#include "meter/tariff/readings.h"

#include <cstdint>
#include <optional>

// Milliseconds since a fixed moment, counted by the system's tick count: it only ever runs
// on, and no setting of the clock moves it.
using TickCount = std::uint64_t;

// A time of day with its date.
struct CallMoment {
    ClockReading clock;
    CalendarReading date;
};

// A reading in milliseconds since 1 January 1970, 00:00 on the same clock; nothing when
// the date is no date.
std::optional<std::int64_t> momentMilliseconds(const ClockReading& clock,
                                               const CalendarReading& date);

// The largest difference, in milliseconds, between how far the clock and the tick count
// moved on from one reading to the next that still counts as the clock running on.
inline constexpr std::int64_t clockStepTolerance = 1000;

// The time line on which a call is priced. The clock of the computer can be set at any
// moment: a time synchronisation moves it a few seconds, the user sets it by hand, summer
// time moves it an hour, the date may be changed. The tick count is never set. So from one
// reading to the next the call moves on as far as the clock did, unless the clock went back
// or moved on more than clockStepTolerance further or less far than the tick count: then the
// clock was set, and for that step the call moves on by the tick count alone. The moment to
// price at is the reading less every setting of the clock since the start: the price is that
// of the time that really passed, walked from the start reading, and it never goes down.
// A call whose clock was never set is priced at its readings exactly as they are.
class CallTimeline {
public:
    // The call starts at this reading.
    void begin(const CallMoment& start, TickCount ticks);
    // A later reading of the call; returns the moment to price the call at.
    CallMoment advance(const CallMoment& reading, TickCount ticks);
private:
    std::optional<std::int64_t> lastMoment_;
    TickCount lastTicks_ = 0;
    // The sum of the settings of the clock since the start, in milliseconds.
    std::int64_t clockSetBy_ = 0;
};
