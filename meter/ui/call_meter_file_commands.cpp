// The call list's commands of the main window: "Öffnen..." (F2) and "Speichern" (F3).
#include "meter/ui/call_meter_window.h"

// Runs for command 101; the call list is not built yet, so the command changes nothing.
void CallMeterWindow::openCallList() {}

// Runs for command 102; the call list is not built yet, so the command changes nothing.
void CallMeterWindow::saveCallList() {}
