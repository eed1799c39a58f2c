// The entry point of Plaudrix.exe.
#include "meter/ui/clock/platform_clock.h"
#include "meter/ui/main_window/call_meter_app.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CallMeterApp app([] { return std::make_unique<PlatformClock>(); }, platformCallListFiles());
    return app.run();
}
