#pragma once

#include "meter/session/call_session.h"
#include "toolkit/toolkit.h"

#include <functional>
#include <memory>

// The call meter as a program: its main window, the keys F1, F2 and F3, the message loop.
class CallMeterApp : public toolkit::Application {
public:
    using ClockFactory = std::function<std::unique_ptr<ClockSource>()>;

    // The clock factory gives the main window its clock: the platform clock in the program.
    explicit CallMeterApp(ClockFactory clockFactory);

protected:
    std::unique_ptr<toolkit::Window> mainWindowHook() override;
    void instanceHook() override;

private:
    ClockFactory clockFactory_;
};
