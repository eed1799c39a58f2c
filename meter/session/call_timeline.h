#pragma once

#include "meter/tariff/local_time.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Milliseconds since a fixed moment, counted by the system's tick count: it only ever runs
// on, and no setting of the clock moves it.
using TickCount = std::uint64_t;

// The largest difference, in milliseconds, between how far the clock and the tick count
// moved on from one reading to the next that still counts as the clock running on; and the
// most by which the time of a call may differ from the tick count's over the whole call.
inline constexpr std::int64_t clockStepTolerance = 1000;

// The stretches a call keeps: one for each change of the zone's offset during it, and one.
inline constexpr std::size_t maxLocalStretches = 8;

// The time line on which a call is priced. The clock of the computer can be set at any
// moment: a time synchronisation steps it a little or slews it, the user sets it by hand, the
// date may be changed. The tick count is never set. So from one reading to the next the call
// moves on as far as the clock did (in universal time: the local time less the zone's
// offset), unless the clock went back or moved on more than clockStepTolerance further or less
// far than the tick count: then the clock was set, and for that step the call moves on by the
// tick count alone. Over the whole call its time never differs from the tick count's by more
// than clockStepTolerance, so many small steps or a slew cannot add up; and the whole seconds
// it is billed for (billedSeconds) are always the tick count's time in seconds, rounded down
// or up, as they are for a clock that nobody touches, whatever fraction of a second the start
// reading showed.
//
// A change of the zone's offset (summer time begins or ends) is no setting of the clock: it
// changes the local time, and from that moment the call goes on at the new local time, in a
// new stretch; also when the clock was set in the same step. The moment to price at is the end
// of the last stretch: for a call whose clock nobody set, exactly its reading. The price is
// walked stretch by stretch, so each second of the call is priced at the local time it had,
// and it never goes down.
class CallTimeline {
public:
    // The call starts at this reading; zoneOffset is local time less universal time, in
    // minutes.
    void begin(const CallMoment& start, TickCount ticks, std::int32_t zoneOffset);
    // A later reading of the call; returns the moment to price the call at.
    CallMoment advance(const CallMoment& reading, TickCount ticks, std::int32_t zoneOffset);
    // The stretches of local time the call went through, the first from the start reading and
    // the last to the moment to price at; none when the start had no date.
    std::span<const LocalStretch> stretches() const { return {stretches_.data(), count_}; }
    // The whole seconds the call is billed for and has lasted: those that its price walks over
    // the stretches, from the start reading to the moment to price at (without a date, those
    // of the tick count). A change of summer time adds or takes no hour, and a setting of the
    // clock counts for nothing.
    std::int64_t billedSeconds() const { return billedSecondsAt(callTime_); }

private:
    std::int64_t billedSecondsAt(std::int64_t callTime) const;
    std::int64_t callTimeBilling(std::int64_t seconds) const;
    std::int64_t heldToTickCount(std::int64_t callTime) const;
    void moveOn(std::int64_t real, std::int32_t zoneOffset);

    std::array<LocalStretch, maxLocalStretches> stretches_{};
    std::size_t count_ = 0;
    std::optional<std::int64_t> lastMoment_;
    std::int32_t lastOffset_ = 0;
    TickCount lastTicks_ = 0;
    // Milliseconds since the start: of the call's own time, and of the tick count.
    std::int64_t callTime_ = 0;
    std::int64_t tickTime_ = 0;
};
