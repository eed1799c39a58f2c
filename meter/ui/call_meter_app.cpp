/*
 * Supplies the toolkit's application with the main window, captioned as idle and given a clock
 * from the factory, and loads the keyboard shortcuts after the base class's own set-up.
 */
#include "meter/ui/call_meter_app.h"

#include "meter/texts/texts.h"
#include "meter/ui/call_meter_window.h"

#include <string>
#include <utility>

CallMeterApp::CallMeterApp(ClockFactory factory) : clockFactory_(std::move(factory)) {}

std::unique_ptr<toolkit::Window> CallMeterApp::mainWindowHook() {
    return std::make_unique<CallMeterWindow>(nullptr, std::string(idleCaption().view()),
                                             clockFactory_());
}

void CallMeterApp::instanceHook() {
    Application::instanceHook();
    loadAccelerators("accelerators_1");
}
