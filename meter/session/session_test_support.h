#pragma once

#include "meter/session/call_session.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

// A clock that gives the readings the test sets and notes the order of the reads.
struct ScriptedClock : ClockSource {
    ClockReading clock;
    CalendarReading date;
    std::vector<std::string> reads;

    void set(ClockReading c, CalendarReading d) { clock = c, date = d; }
    ClockReading readClock() override {
        reads.push_back("clock");
        return clock;
    }
    CalendarReading readCalendar() override {
        reads.push_back("calendar");
        return date;
    }
};

// A view that writes down every request, one line each.
struct RecordingView : CallSessionView {
    std::vector<std::string> requests;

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
    void showAmount(double amount) override {
        requests.push_back("amount " + std::to_string(std::lround(amount * 100)));
    }
    void showIdleCaption() override { requests.push_back("idleCaption"); }
    void startMeterTimer() override { requests.push_back("startTimer"); }
    void stopMeterTimer() override { requests.push_back("stopTimer"); }
};
