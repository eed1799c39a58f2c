// The call list's commands of the main window: "Öffnen..." (F2), "Speichern" (F3), and the
// question before closing whether to save the last call.
#include "meter/ui/call_meter_window.h"

// Runs for CM_FILE_OPEN: shows a call list in a window of its own.
void CallMeterWindow::openCallList() {
    callListCommands_.open(*this);
}

// Runs for CM_FILE_SAVE: appends the call on display to a call list.
void CallMeterWindow::saveCallList() {
    callListCommands_.save(*this, callSession_);
}

// Runs when the user closes the window from its system menu, its close box or with Alt+F4.
void CallMeterWindow::onCloseRequest() {
    closeMeter();
}

void CallMeterWindow::closeMeter() {
    if (callListCommands_.saveBeforeClosing(*this, callSession_))
        close();
}
