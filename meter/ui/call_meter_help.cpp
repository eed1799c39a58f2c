// The help of the main window: "Hilfe..." and F1 open the index of the help file.
#include "meter/ui/call_meter_window.h"
#include "meter/ui/meter_help.h"
#include "toolkit/help.h"

// Runs for CM_HELP_INDEX; a missing or damaged file is reported by the help call.
void CallMeterWindow::showHelpIndex() {
    toolkit::showHelpIndex(*this, meterHelpFileName);
}
