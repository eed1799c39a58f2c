#pragma once

#include "meter/calllist/call_list_files.h"
#include "meter/session/call_session.h"
#include "toolkit/toolkit.h"

#include <functional>
#include <memory>

// The call meter as a program: its main window, the keys F1, F2 and F3, the message loop.
class CallMeterApp : public toolkit::Application {
public:
    using ClockFactory = std::function<std::unique_ptr<ClockSource>()>;

    // The clock factory gives the main window its clock, and `files` are the call lists' files:
    // the platform clock and the platform's files in the program.
    CallMeterApp(ClockFactory clockFactory, CallListFiles& files);

protected:
    std::unique_ptr<toolkit::Window> mainWindowHook() override;
    void instanceHook() override;

private:
    ClockFactory clockFactory_;
    CallListFiles& files_;
};
