// The constructors and destructors of Window and Application, the same on both backends. Built
// into each backend's library, with that backend's state of windows and of the application:
// the backend's own native.h, by the path its library names.
#include TOOLKIT_NATIVE_HEADER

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
