// The help of the main window: "Hilfe..." and F1 open the index of the help file.
#include "meter/ui/call_meter_window.h"
#include "toolkit/help.h"

namespace {

// Named without a directory: it lies beside the program.
constexpr const char* helpFileName = "qzhelp.hlp";

} // namespace

// Runs for CM_HELP_INDEX; a missing or damaged file is reported by the help call.
void CallMeterWindow::showHelpIndex() {
    toolkit::showHelpIndex(*this, helpFileName);
}
