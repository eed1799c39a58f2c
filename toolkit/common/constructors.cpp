// The constructors and destructors of Window and Application, the same on both backends. Built
// into each backend's library, with that backend's state of windows and of the application:
// "native.h" is the backend's own, from the backend's directory on its library's include path.
#include "native.h"

#include <utility>

namespace toolkit {

Window::Window(Window* parent, std::string title)
    : parent_(parent), title_(std::move(title)), native_(std::make_unique<NativeWindow>()) {
    attributes_.style = parent ? ownedWindowStyle : overlappedWindowStyle;
    registerWithParent(*this);
}

Window::~Window() {
    tearDown(*this);
}

Application::Application() : native_(std::make_unique<NativeApplication>()) {
    setCurrentApplication(this);
}

Application::~Application() {
    mainWindow_.reset();
    if (currentApplication() == this)
        setCurrentApplication(nullptr);
}

} // namespace toolkit
