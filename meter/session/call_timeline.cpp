#include "meter/session/call_timeline.h"

#include <algorithm>

void CallTimeline::begin(const CallMoment& start, TickCount ticks, std::int32_t zoneOffset) {
    lastMoment_ = momentMilliseconds(start.clock, start.date);
    lastOffset_ = zoneOffset;
    lastTicks_ = ticks;
    callTime_ = 0;
    tickTime_ = 0;
    count_ = lastMoment_ ? 1 : 0;
    stretches_[0] = {lastMoment_.value_or(0), lastMoment_.value_or(0)};
}

CallMoment CallTimeline::advance(const CallMoment& reading, TickCount ticks,
                                 std::int32_t zoneOffset) {
    std::optional<std::int64_t> moment = momentMilliseconds(reading.clock, reading.date);
    std::int64_t ticked = ticks > lastTicks_ ? static_cast<std::int64_t>(ticks - lastTicks_) : 0;
    lastTicks_ = ticks > lastTicks_ ? ticks : lastTicks_;
    tickTime_ += ticked;
    // A step from or to a reading without a date is measured by the tick count alone.
    std::int64_t moved = ticked;
    bool runningOn = false;
    if (moment && lastMoment_) {
        moved = (*moment - zoneOffset * millisecondsPerMinute) -
                (*lastMoment_ - lastOffset_ * millisecondsPerMinute);
        runningOn = moved >= 0 && moved - ticked <= clockStepTolerance &&
                    ticked - moved <= clockStepTolerance;
    }
    if (count_ != 0)
        moveOn(heldToTickCount(callTime_ + (runningOn ? moved : ticked)), zoneOffset);
    else
        callTime_ = tickTime_;
    lastMoment_ = moment;
    lastOffset_ = zoneOffset;
    // Without a date, or where the call's time agrees with the clock, the reading stands.
    if (!moment || count_ == 0 || stretches_[count_ - 1].to == *moment)
        return reading;
    return momentAt(stretches_[count_ - 1].to);
}

// The whole seconds billed when the call's own time is callTime. The offsets between the
// stretches are whole minutes, so these are the seconds of the clock from the start reading
// to where the call's time has brought it.
std::int64_t CallTimeline::billedSecondsAt(std::int64_t callTime) const {
    std::int64_t start = stretches_[0].from;
    return wholeSecondOf(start + callTime) - wholeSecondOf(start);
}

// The call's own time at which its billed seconds reach `seconds`.
std::int64_t CallTimeline::callTimeBilling(std::int64_t seconds) const {
    std::int64_t start = stretches_[0].from;
    return (wholeSecondOf(start) + seconds) * millisecondsPerSecond - start;
}

// The call's own time nearest to callTime that keeps within clockStepTolerance of the tick
// count's time and bills the tick count's time in seconds, rounded down or up. The tick
// count's time itself always does, and neither bound ever goes back.
std::int64_t CallTimeline::heldToTickCount(std::int64_t callTime) const {
    std::int64_t fewestSeconds = wholeSecondOf(tickTime_);
    std::int64_t mostSeconds = wholeSecondOf(tickTime_ + millisecondsPerSecond - 1);
    std::int64_t earliest =
        std::max(tickTime_ - clockStepTolerance, callTimeBilling(fewestSeconds));
    std::int64_t latest =
        std::min(tickTime_ + clockStepTolerance, callTimeBilling(mostSeconds + 1) - 1);
    return std::clamp(callTime, earliest, latest);
}

// The call's time moves on to `real`; a change of the zone's offset opens a stretch at the new
// local time. When all stretches are taken (a call over years of offset changes), the call
// goes on at the local time of the last.
void CallTimeline::moveOn(std::int64_t real, std::int32_t zoneOffset) {
    LocalStretch& current = stretches_[count_ - 1];
    current.to += real - callTime_;
    callTime_ = real;
    if (zoneOffset == lastOffset_ || count_ == maxLocalStretches)
        return;
    std::int64_t local = current.to + (zoneOffset - lastOffset_) * millisecondsPerMinute;
    stretches_[count_++] = {local, local};
}
