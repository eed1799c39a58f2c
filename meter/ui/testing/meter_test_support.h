// Runs the call meter on the headless backend for the tests, with a clock the test sets.
#pragma once

#include "meter/calllist/call_list_files.h"
#include "meter/session/call_session.h"
#include "meter/session/session_test_support.h"
#include "meter/ui/main_window/call_meter_app.h"
#include "meter/ui/main_window/call_meter_window.h"
#include "toolkit/headless/test_access.h"

#include <functional>
#include <string>
#include <vector>

// The time the test's clock shows; the meter reads it whenever it reads the clock. The tick
// count runs on with the clock, less clockSetBy: the milliseconds by which the test has set
// the clock in all. zoneOffset is the local time less universal time, in minutes, at that
// reading (it changes when summer time begins or ends).
struct TestTime {
    ClockReading clock;
    CalendarReading date;
    std::int64_t clockSetBy = 0;
    std::int32_t zoneOffset = 0;
};

class TestClock : public ClockSource {
public:
    explicit TestClock(const TestTime& now) : now(now) {}
    ClockReading readClock() override { return now.clock; }
    CalendarReading readCalendar() override { return now.date; }
    TickCount readTickCount() override {
        return ticks.at(now.clock, now.date, now.clockSetBy, now.zoneOffset);
    }
    std::int32_t readZoneOffset() override { return now.zoneOffset; }

private:
    const TestTime& now;
    FollowingTickCount ticks;
};

// The meter as a running program: the body runs as the first event of its message loop.
struct MeterScene {
    CallMeterApp& app;
    CallMeterWindow& window;

    toolkit::Control& control(int id) const;
    toolkit::CheckBox& box(int id) const;
    // The user clicks the control with this identifier.
    void click(int id) const;
    // Every box that is checked, by identifier.
    std::vector<int> checkedBoxes() const;
    // What the window shows, read from its controls and its objects of the drawn texts: the
    // amount text, whether a call runs (Stop is enabled), the start and stop readings (date and
    // time, empty until shown).
    std::string amountShown() const;
    bool callRunning() const;
    std::string startReadingShown() const;
    std::string stopReadingShown() const;
    std::string textObjectName(int id) const;
};

// Runs the meter until the body has run and the main window is gone; returns run()'s code.
// The call lists are `files`: the host's real files unless the test hands in others.
int runMeter(const TestTime& now, const std::function<void(MeterScene&)>& body,
             CallListFiles& files = platformCallListFiles());

// The texts drawn on the window since the records were last cleared.
std::vector<toolkit::headless::TextRecord> drawnTexts(const toolkit::Window& window);

// Expected records: the pieces of a date or time text at a base point, in the System font.
std::vector<toolkit::headless::TextRecord> dateRecords(int x, int y, const CalendarReading& date,
                                                       bool inRepaint);
std::vector<toolkit::headless::TextRecord> timeRecords(int x, int y, const ClockReading& clock,
                                                       bool inRepaint);
std::vector<toolkit::headless::TextRecord> labelRecords();
toolkit::headless::TextRecord amountRecord(const std::string& text, bool inRepaint);
// The next unit's reading as the window draws it.
toolkit::headless::TextRecord nextUnitRecord(const std::string& text, bool inRepaint);

// Each text the window's paint hook draws lies in an object of a drawn text, at its left edge,
// whose name holds the text: where a screen reader looks for it.
void expectDrawnTextsNamed(toolkit::Window& window);

// Records joined one after the other.
std::vector<toolkit::headless::TextRecord>
joined(std::initializer_list<std::vector<toolkit::headless::TextRecord>> parts);
