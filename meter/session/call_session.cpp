#include "meter/session/call_session.h"

#include "meter/tariff/calendar.h"
#include "meter/tariff/call_pricing.h"
#include "meter/tariff/next_unit.h"

namespace {

ChoiceBox boxOfArea(TariffArea area) {
    for (const ChoiceBoxRole& role : choiceBoxRoles)
        if (role.group == ChoiceGroup::Area && role.area == area)
            return role.box;
    return ChoiceBox::AreaCity;
}

} // namespace

// Keeps references only, so the clock and the view must outlive the session.
CallSession::CallSession(ClockSource& clock, CallSessionView& view) : clock_(clock), view_(view) {}

void CallSession::setUp() {
    view_.setStopEnabled(false);
    setBox(ChoiceBox::AreaCity, true);
    area_ = TariffArea::City;
}

void CallSession::start() {
    if (running_)
        return;
    autoDayType_ = true;
    view_.setStartEnabled(false);
    view_.setStopEnabled(true);
    running_ = true;
    hasStopReading_ = false;
    warnedAtUnits_ = 0;
    readStartReading();
    startDayType_ = dayTypeForWeekday(startDate_.dayOfWeek);
    setPairFromCalendar(ChoiceBox::StartWeekend, ChoiceBox::StartWorkday, startDate_.dayOfWeek);
    view_.showStartReading(startClock_, startDate_);
    view_.startMeterTimer();
}

void CallSession::tick() {
    if (!running_)
        return;
    readStopReading();
    hasStopReading_ = true;
    // The boxes keep their state between ticks: the pair is set again only when the day type
    // of the stop changes, at midnight.
    if (autoDayType_ && !stopPairShowsCalendar())
        setStopPairFromCalendar();
    view_.showStopReading(stopClock_, stopDate_);
    deriveDayTypes();
    recompute();
}

void CallSession::stop() {
    if (!running_)
        return;
    view_.setStopEnabled(false);
    view_.setStartEnabled(true);
    running_ = false;
    view_.stopMeterTimer();
    bool ticked = hasStopReading_;
    readStopReading();
    hasStopReading_ = true;
    if (autoDayType_)
        setStopPairFromCalendar();
    view_.showStopReading(stopClock_, stopDate_);
    deriveDayTypes();
    // A call stopped before its first tick gets its own amount, never the previous call's.
    if (!ticked)
        price();
    setNextUnit(std::nullopt);
    view_.showIdleCaption();
}

void CallSession::chooseStartDay(ChoiceBox box, bool checkedNow) {
    chooseDay(box, checkedNow);
}

void CallSession::chooseStopDay(ChoiceBox box, bool checkedNow) {
    chooseDay(box, checkedNow);
}

void CallSession::chooseArea(TariffArea area, bool checkedNow) {
    ChoiceBox clicked = boxOfArea(area);
    boxChecked_[choiceBoxIndex(clicked)] = checkedNow;
    area_ = area;
    for (const ChoiceBoxRole& role : choiceBoxRoles)
        if (role.group == ChoiceGroup::Area && role.box != clicked)
            setBox(role.box, false);
    recompute();
}

void CallSession::chooseDay(ChoiceBox box, bool checkedNow) {
    boxChecked_[choiceBoxIndex(box)] = checkedNow;
    setBox(choiceBoxRole(box).partner, !checkedNow);
    autoDayType_ = false;
    deriveDayTypes();
    recompute();
}

void CallSession::readStartReading() {
    startClock_ = clock_.readClock();
    startDate_ = clock_.readCalendar();
    TickCount ticks = clock_.readTickCount();
    timeline_.begin({startClock_, startDate_}, ticks, clock_.readZoneOffset());
}

void CallSession::readStopReading() {
    stopClock_ = clock_.readClock();
    stopDate_ = clock_.readCalendar();
    TickCount ticks = clock_.readTickCount();
    // With the clock set back during a call, 11:00:05 to 11:00:20 may really be 23.2 s, and
    // pricedStop_ then lies that far after the start.
    pricedStop_ = timeline_.advance({stopClock_, stopDate_}, ticks, clock_.readZoneOffset());
}

void CallSession::setBox(ChoiceBox box, bool checked) {
    view_.setBoxChecked(box, checked);
    boxChecked_[choiceBoxIndex(box)] = checked;
}

void CallSession::setPairFromCalendar(ChoiceBox weekendBox, ChoiceBox workdayBox,
                                      std::uint16_t dayOfWeek) {
    bool weekend = dayTypeForWeekday(dayOfWeek) == DayType::Weekend;
    setBox(weekendBox, weekend);
    setBox(workdayBox, !weekend);
}

// The stop pair follows the day that the call has reached on its time line: the stop date,
// unless the clock was set during the call.
void CallSession::setStopPairFromCalendar() {
    setPairFromCalendar(ChoiceBox::StopWeekend, ChoiceBox::StopWorkday, pricedStop_.date.dayOfWeek);
}

bool CallSession::stopPairShowsCalendar() const {
    bool weekend = dayTypeForWeekday(pricedStop_.date.dayOfWeek) == DayType::Weekend;
    return boxChecked(ChoiceBox::StopWeekend) == weekend &&
           boxChecked(ChoiceBox::StopWorkday) == !weekend;
}

void CallSession::deriveDayTypes() {
    // Only the weekend boxes are consulted, so a pair with neither box checked counts as a
    // workday.
    startDayType_ = boxChecked(ChoiceBox::StartWeekend) ? DayType::Weekend : DayType::Workday;
    stopDayType_ = boxChecked(ChoiceBox::StopWeekend) ? DayType::Weekend : DayType::Workday;
}

// Prices the running call once it has a stop reading of its own; a choice made
// between Start and the first tick is priced by that tick.
void CallSession::recompute() {
    if (running_ && hasStopReading_)
        price();
}

void CallSession::price() {
    CallCostResult result =
        priceCall(CallReadings{startClock_, startDate_, pricedStop_.clock, pricedStop_.date,
                               startDayType_, stopDayType_, area_},
                  timeline_.stretches());
    amount_ = result.amount;
    lastPricing_ = CallPricing{startDayType_, stopDayType_, area_, result.chargedUnits};
    view_.showAmount(amount_);
    if (running_)
        showNextUnit(result);
}

// The coming seconds are priced as the amount will be: the rest of the start day at the start
// day's type, the rest of a later day at the stop day's, and the day after at the type the
// stop pair will have there (its weekday's, while the boxes follow the calendar).
void CallSession::showNextUnit(const CallCostResult& priced) {
    std::optional<std::int64_t> today = dayNumber(pricedStop_.date);
    std::optional<std::int64_t> startDay = dayNumber(startDate_);
    bool onStartDay =
        today && startDay ? *today == *startDay : pricedStop_.clock.hour >= startClock_.hour;
    DayType laterDays = stopDayType_;
    if (autoDayType_ && today)
        laterDays = dayTypeForWeekday(weekdayOfDayNumber(*today + 1));
    CallPosition position{secondsOfDay(pricedStop_.clock),
                          onStartDay ? startDayType_ : stopDayType_, laterDays, area_};
    std::int64_t seconds = secondsToNextUnit(priced, position);
    setNextUnit(seconds);
    if (unitWarning_ && seconds <= unitWarningSeconds && warnedAtUnits_ != priced.chargedUnits) {
        warnedAtUnits_ = priced.chargedUnits;
        view_.warnOfNextUnit();
    }
}

// Asks the window to show the reading only when it changed.
void CallSession::setNextUnit(std::optional<std::int64_t> seconds) {
    if (seconds == nextUnitSeconds_)
        return;
    nextUnitSeconds_ = seconds;
    view_.showNextUnit(seconds);
}
