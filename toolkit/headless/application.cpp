#include "toolkit/headless/native.h"

#include <stdexcept>

namespace toolkit {

namespace {

// The first existing window that waits for a repaint, or nullptr.
Window* windowAwaitingRepaint() {
    for (Window* window : headless::existingWindows()) {
        if (headless::nativeOf(*window).repaintRequested)
            return window;
    }
    return nullptr;
}

bool mainWindowExists(Application& application) {
    Window* main = application.mainWindow();
    return main && main->exists();
}

} // namespace

ShowMode Application::startShowMode() const {
    return headless::configuredStartShowMode();
}

bool Application::loadAccelerators(const char* name) {
    const auto* entries = headless::definedAccelerators(name);
    if (!entries)
        return false;
    native_->accelerators = *entries;
    native_->acceleratorsLoaded = true;
    return true;
}

int runMessageLoop(Application& application) {
    std::function<void()> event;
    while (mainWindowExists(application)) {
        if (headless::takePostedEvent(event)) {
            event();
        } else if (Window* window = windowAwaitingRepaint()) {
            headless::repaint(*window);
        } else {
            throw std::logic_error("headless message loop: nothing left to do, main window open");
        }
    }
    return 0;
}

namespace headless {

namespace {

// The accelerator table's entries are keys without Shift, Ctrl or Alt.
bool translatedByAccelerators(int virtualKey) {
    Application* application = currentApplication();
    if (!application)
        return false;
    NativeApplication& native = *WindowAccess::native(*application);
    Window* main = application->mainWindow();
    if (!native.acceleratorsLoaded || !main || !main->exists())
        return false;
    for (const auto& [key, command] : native.accelerators) {
        if (key == virtualKey) {
            DispatchScope scope(*main, false);
            WindowAccess::onCommand(*main, command);
            return true;
        }
    }
    return false;
}

// The window's key hook hears the keys the platform reports as plain key presses: all but
// those with Alt held down.
bool usedByKeyHook(Window& window, int virtualKey, KeyModifier modifier) {
    if (modifier == KeyModifier::Alt)
        return false;
    DispatchScope scope(window, false);
    return WindowAccess::onKey(window, virtualKey);
}

} // namespace

namespace {

KeyModifier heldModifier = KeyModifier::None;

// The modifier of the key being pressed is held down while the key is handled.
class HeldModifier {
public:
    explicit HeldModifier(KeyModifier modifier) : previous_(heldModifier) {
        heldModifier = modifier;
    }
    ~HeldModifier() { heldModifier = previous_; }
    HeldModifier(const HeldModifier&) = delete;
    HeldModifier& operator=(const HeldModifier&) = delete;

private:
    KeyModifier previous_;
};

} // namespace

bool pressKey(Window& active, int virtualKey, KeyModifier modifier) {
    if (!active.exists())
        return false;
    HeldModifier held(modifier);
    activate(active);
    if (usedByKeyHook(active, virtualKey, modifier))
        return true;
    if (modifier == KeyModifier::None && translatedByAccelerators(virtualKey))
        return true;
    return pressDialogKey(active, virtualKey, modifier);
}

} // namespace headless

namespace keys {

bool modifierHeld(KeyModifier modifier) {
    return modifier != KeyModifier::None && modifier == headless::heldModifier;
}

} // namespace keys

} // namespace toolkit
