#pragma once

#include "meter/session/call_timeline.h"
#include "meter/tariff/call_cost.h"
#include "meter/tariff/readings.h"
#include "meter/tariff/tariff.h"
#include "meter/tariff/tariff_types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The eight day-type and area check boxes, valued by their control identifiers.
enum class ChoiceBox : std::uint16_t {
    StartWeekend = 210,
    StartWorkday = 220,
    StopWeekend = 310,
    StopWorkday = 320,
    AreaCity = 410,
    AreaRegion50 = 420,
    AreaRegion200 = 430,
    AreaFern = 440,
};

// The boxes of a day type (start or stop day) and of the area.
enum class ChoiceGroup { StartDay, StopDay, Area };

// What a box stands for: its group and, in a pair of day-type boxes, its partner; an area box
// has no partner (it names itself) and stands for its area.
struct ChoiceBoxRole {
    ChoiceBox box;
    ChoiceGroup group;
    ChoiceBox partner;
    TariffArea area;
};

// Every box, in the order the window makes them; the area boxes in the order of their areas.
inline constexpr std::array<ChoiceBoxRole, 8> choiceBoxRoles = {{
    {ChoiceBox::StartWeekend, ChoiceGroup::StartDay, ChoiceBox::StartWorkday, TariffArea{}},
    {ChoiceBox::StartWorkday, ChoiceGroup::StartDay, ChoiceBox::StartWeekend, TariffArea{}},
    {ChoiceBox::StopWeekend, ChoiceGroup::StopDay, ChoiceBox::StopWorkday, TariffArea{}},
    {ChoiceBox::StopWorkday, ChoiceGroup::StopDay, ChoiceBox::StopWeekend, TariffArea{}},
    {ChoiceBox::AreaCity, ChoiceGroup::Area, ChoiceBox::AreaCity, TariffArea::City},
    {ChoiceBox::AreaRegion50, ChoiceGroup::Area, ChoiceBox::AreaRegion50, TariffArea::Region50},
    {ChoiceBox::AreaRegion200, ChoiceGroup::Area, ChoiceBox::AreaRegion200, TariffArea::Region200},
    {ChoiceBox::AreaFern, ChoiceGroup::Area, ChoiceBox::AreaFern, TariffArea::Fern},
}};

// The box's place in choiceBoxRoles.
constexpr std::size_t choiceBoxIndex(ChoiceBox box) {
    std::size_t index = 0;
    while (index + 1 < choiceBoxRoles.size() && choiceBoxRoles[index].box != box)
        ++index;
    return index;
}

constexpr const ChoiceBoxRole& choiceBoxRole(ChoiceBox box) {
    return choiceBoxRoles[choiceBoxIndex(box)];
}

// The role of the box that the control `controlId` is, or nullptr for any other control.
constexpr const ChoiceBoxRole* choiceBoxWithId(int controlId) {
    for (const ChoiceBoxRole& role : choiceBoxRoles)
        if (static_cast<int>(role.box) == controlId)
            return &role;
    return nullptr;
}

// Where the session reads the time: always readClock, then readCalendar, then
// readTickCount, then readZoneOffset. The clock and the calendar are shown; the tick count
// tells how much time really passed when the clock was set during a call; the zone's offset
// tells a change of the local time (summer time) from a setting of the clock.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual ClockReading readClock() = 0;
    virtual CalendarReading readCalendar() = 0;
    virtual TickCount readTickCount() = 0;
    // The local time less universal time, in minutes, of the last readClock; a source that
    // knows no time zone keeps this default, an offset that never changes.
    virtual std::int32_t readZoneOffset() { return 0; }
};

// The session's requests to the window, each carried out before the session goes on.
class CallSessionView {
public:
    virtual ~CallSessionView() = default;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setStopEnabled(bool enabled) = 0;
    // Shows the box checked or not; never counts as a click.
    virtual void setBoxChecked(ChoiceBox box, bool checked) = 0;
    virtual void showStartReading(const ClockReading& clock, const CalendarReading& date) = 0;
    virtual void showStopReading(const ClockReading& clock, const CalendarReading& date) = 0;
    // Draws the amount text and sets the running caption.
    virtual void showAmount(Pfennig amount) = 0;
    virtual void showIdleCaption() = 0;
    // Shows the whole seconds until the running call's next unit begins; nothing shows the
    // label without seconds (before Start, from Start to the first tick, after Stop).
    virtual void showNextUnit(std::optional<std::int64_t> seconds) = 0;
    // Sounds the short warning that a new unit begins in a few seconds.
    virtual void warnOfNextUnit() = 0;
    // The window's meter timer, whose ticks the window delivers to tick (ID_METER_TIMER,
    // every meterTimerPeriodMs).
    virtual void startMeterTimer() = 0;
    virtual void stopMeterTimer() = 0;
};

// How many seconds before each new unit of a running call the warning sounds.
inline constexpr std::int64_t unitWarningSeconds = 3;

// The choices that the amount on display was priced with, and its whole charge units.
struct CallPricing {
    DayType startDayType;
    DayType stopDayType;
    TariffArea area;
    std::int32_t chargedUnits = 0;
};

// The one timed call of the meter and the rules by which it changes. The readings are shown
// as the clock gave them; the call is priced on its CallTimeline, so a clock set during the
// call changes neither the price of the time that passed nor the day it reached, and after a
// change of summer time the call is priced at the new local time. A call stopped before its
// first tick is priced at Stop.
class CallSession {
public:
    CallSession(ClockSource& clock, CallSessionView& view);

    // Once, after the window has created its controls.
    void setUp();
    // The Start button was clicked.
    void start();
    // The meter timer fired.
    void tick();
    // The Stop button was clicked.
    void stop();
    // A box of the start pair (StartWeekend, StartWorkday) was clicked; checkedNow is the state
    // the box shows after the click.
    void chooseStartDay(ChoiceBox box, bool checkedNow);
    // A box of the stop pair (StopWeekend, StopWorkday) was clicked.
    void chooseStopDay(ChoiceBox box, bool checkedNow);
    // One of the four area boxes was clicked; area is that box's area.
    void chooseArea(TariffArea area, bool checkedNow);
    // Whether the warning sounds unitWarningSeconds before each new unit of a running call
    // (never for the first unit, which begins at Start); off until it is switched on.
    void setUnitWarning(bool on) { unitWarning_ = on; }
    bool unitWarning() const { return unitWarning_; }
    // The whole seconds until the running call's next unit begins, as last shown; nothing
    // before the first tick of a call and after Stop.
    std::optional<std::int64_t> nextUnitSeconds() const { return nextUnitSeconds_; }

    bool running() const { return running_; }
    const ClockReading& startClock() const { return startClock_; }
    const CalendarReading& startDate() const { return startDate_; }
    const ClockReading& stopClock() const { return stopClock_; }
    const CalendarReading& stopDate() const { return stopDate_; }
    // 0 until a step has set it.
    DayType startDayType() const { return startDayType_; }
    DayType stopDayType() const { return stopDayType_; }
    TariffArea area() const { return area_; }
    bool autoDayType() const { return autoDayType_; }
    Pfennig amount() const { return amount_; }
    bool boxChecked(ChoiceBox box) const { return boxChecked_[choiceBoxIndex(box)]; }
    // What the last stop reading stands for on the call's time line: the stop reading itself
    // unless the clock was set during the call.
    const CallMoment& pricedStop() const { return pricedStop_; }
    // How long the call lasted up to the last stop reading, in whole seconds of real time.
    std::int64_t elapsedSeconds() const { return timeline_.billedSeconds(); }
    // Whether the running call has taken a stop reading of its own yet.
    bool hasStopReading() const { return hasStopReading_; }
    // The last pricing; absent before the first. Choices made while idle leave it as it is.
    const std::optional<CallPricing>& lastPricing() const { return lastPricing_; }

private:
    void readStartReading();
    void readStopReading();
    void setBox(ChoiceBox box, bool checked);
    // Whether the stop pair shows the day type of the stop date already.
    bool stopPairShowsCalendar() const;
    void setPairFromCalendar(ChoiceBox weekendBox, ChoiceBox workdayBox, std::uint16_t dayOfWeek);
    void setStopPairFromCalendar();
    void chooseDay(ChoiceBox box, bool checkedNow);
    void deriveDayTypes();
    void recompute();
    void price();
    void showNextUnit(const CallCostResult& priced);
    void setNextUnit(std::optional<std::int64_t> seconds);

    ClockSource& clock_;
    CallSessionView& view_;
    bool running_ = false;
    ClockReading startClock_;
    CalendarReading startDate_;
    ClockReading stopClock_;
    CalendarReading stopDate_;
    CallTimeline timeline_;
    CallMoment pricedStop_;
    DayType startDayType_{};
    DayType stopDayType_{};
    TariffArea area_ = TariffArea::City;
    bool autoDayType_ = false;
    Pfennig amount_ = 0;
    bool hasStopReading_ = false;
    std::optional<CallPricing> lastPricing_;
    std::array<bool, choiceBoxRoles.size()> boxChecked_{};
    bool unitWarning_ = false;
    std::optional<std::int64_t> nextUnitSeconds_;
    // The charged units of the call when the warning last sounded: it sounds once a unit.
    std::int32_t warnedAtUnits_ = 0;
};
