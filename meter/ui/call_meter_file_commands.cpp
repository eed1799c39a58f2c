// The call list's commands of the main window: "Öffnen..." (F2) and "Speichern" (F3).
#include "meter/ui/call_meter_window.h"

// Runs for CM_FILE_OPEN: shows a call list in a window of its own.
void CallMeterWindow::openCallList() {
    callListCommands_.open(*this);
}

// Runs for CM_FILE_SAVE: appends the call on display to a call list.
void CallMeterWindow::saveCallList() {
    callListCommands_.save(*this, callSession_);
}
