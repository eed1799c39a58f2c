#include "meter/ui/main_window/call_meter_app.h"

#include "meter/texts/texts.h"
#include "meter/ui/main_window/call_meter_window.h"

#include <string>
#include <utility>

CallMeterApp::CallMeterApp(ClockFactory factory, CallListFiles& files)
    : clockFactory_(std::move(factory)), files_(files) {}

std::unique_ptr<toolkit::Window> CallMeterApp::mainWindowHook() {
    return std::make_unique<CallMeterWindow>(nullptr, std::string(idleCaption().view()),
                                             clockFactory_(), files_);
}

void CallMeterApp::instanceHook() {
    Application::instanceHook();
    loadAccelerators("accelerators_1");
}
