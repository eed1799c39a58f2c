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
    std::int64_t real = callTime_ + ticked;
    if (runningOn)
        real = std::clamp(callTime_ + moved, tickTime_ - clockStepTolerance,
                          tickTime_ + clockStepTolerance);
    if (count_ != 0)
        moveOn(real, zoneOffset, runningOn);
    else
        callTime_ = real;
    lastMoment_ = moment;
    lastOffset_ = zoneOffset;
    // Without a date, or where the call's time agrees with the clock, the reading stands.
    if (!moment || count_ == 0 || stretches_[count_ - 1].to == *moment)
        return reading;
    return momentAt(stretches_[count_ - 1].to);
}

namespace {

std::int64_t wholeSeconds(std::int64_t milliseconds) {
    std::int64_t seconds = milliseconds / 1000;
    return milliseconds % 1000 < 0 ? seconds - 1 : seconds;
}

} // namespace

std::int64_t CallTimeline::elapsedSeconds() const {
    if (count_ == 0)
        return wholeSeconds(callTime_);
    std::int64_t seconds = 0;
    for (const LocalStretch& stretch : stretches())
        seconds += wholeSeconds(stretch.to) - wholeSeconds(stretch.from);
    return seconds;
}

// The call's time moves on to `real`; a change of the zone's offset while the clock ran on
// opens a stretch at the new local time. When all stretches are taken (a call over years of
// offset changes), the call goes on at the local time of the last.
void CallTimeline::moveOn(std::int64_t real, std::int32_t zoneOffset, bool runningOn) {
    LocalStretch& current = stretches_[count_ - 1];
    current.to += real - callTime_;
    callTime_ = real;
    if (!runningOn || zoneOffset == lastOffset_ || count_ == maxLocalStretches)
        return;
    std::int64_t local = current.to + (zoneOffset - lastOffset_) * millisecondsPerMinute;
    stretches_[count_++] = {local, local};
}
