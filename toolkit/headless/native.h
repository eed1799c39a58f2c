#pragma once

// The headless backend's state of windows and of the application.

#include "toolkit/common/window_access.h"
#include "toolkit/headless/test_access.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

struct HeadlessTimer {
    unsigned periodMs = 0;
    unsigned long long dueAt = 0;
};

struct NativeWindow {
    DispatchState dispatch;
    bool exists = false;
    bool visible = false;
    bool enabled = true;
    bool repaintRequested = false; // the platform would send a repaint when idle
    std::string caption;
    int captionsSet = 0; // captions set while the window exists
    WindowClass windowClass;
    std::vector<ShowMode> showRequests;
    std::vector<headless::TextRecord> texts;
    std::vector<headless::FillRecord> fills;
    std::vector<headless::LineRecord> lines;
    std::map<int, HeadlessTimer> timers;
    std::map<int, bool> checkedMenuItems;
    std::vector<headless::TimerRequest> timerRequests;
    int lastFocusId = 0; // the identifier of a top-level window's control that had the focus last
    std::pair<int, int> selection{0, 0}; // an edit's selected characters, from and to
};

struct NativeApplication {
    bool acceleratorsLoaded = false;
    std::vector<std::pair<int, int>> accelerators; // virtual key -> command
};

namespace headless {

NativeWindow& nativeOf(const Window& window);
// Every window that exists, in order of creation.
std::vector<Window*>& existingWindows();
// Simulated time in milliseconds.
unsigned long long& now();
bool timersRefused();
ShowMode configuredStartShowMode();
// Accelerator tables defined by the test, by resource name.
const std::vector<std::pair<int, int>>* definedAccelerators(const std::string& name);
// True (once) if the test arranged for this title's creation to fail.
bool takeCreationFailure(const std::string& title);
// Takes the next posted event; false if none is left.
bool takePostedEvent(std::function<void()>& event);
// The width of the text as the recording surfaces measure it: in the System font, or as the
// test arranged with measureTextsWith.
int measuredWidth(std::string_view text);

// --- the keyboard focus, in keyboard.cpp ---
void giveFocus(Control& control);
// The window (a control or a top-level window) is gone: the focus and the activation leave it.
void forgetFocusOf(Window& window);
// A control about to be disabled passes the focus on to the next control by Tab.
void passFocusOn(Control& control);
// The keyboard rules of the active window for a key the accelerators did not take.
bool pressDialogKey(Window& active, int virtualKey, KeyModifier modifier);

} // namespace headless

} // namespace toolkit
