#pragma once

#include "toolkit/style.h"
#include "toolkit/window.h"

#include <memory>

namespace toolkit {

struct NativeApplication;

// The program's application object: construct once, then run().
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the instance hook, then the message loop until the main window is destroyed; returns
    // the program's exit code. A main window that could not be made is reported and ends the
    // program without a message loop (exit code 1).
    int run();

    Window* mainWindow() const { return mainWindow_.get(); }
    // The show mode the program was started with.
    ShowMode startShowMode() const;
    // Loads an accelerator table by resource name (e.g. "accelerators_1") for the message
    // loop: its commands reach the main window whichever of the program's windows is active.
    bool loadAccelerators(const char* name);

protected:
    // Runs from the instance hook; constructs the main window object and hands it over.
    virtual std::unique_ptr<Window> mainWindowHook() = 0;
    // Runs first in run(); this default calls the main-window hook, makes the main window
    // appear and shows it with the start show mode. Programs add their steps after it.
    virtual void instanceHook();

private:
    friend struct WindowAccess;
    std::unique_ptr<Window> mainWindow_;
    bool mainWindowFailed_ = false;
    std::unique_ptr<NativeApplication> native_;
};

} // namespace toolkit
