#pragma once

#include "toolkit/conformance/probe.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace toolkit::conformance {

// What reached a window's handlers, in order.
struct Heard {
    std::string what; // "command", "control", "timer", "key", "close request", "escape"
    int id = 0;
    bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << heard.what << " " << heard.id;
}

// A top-level window that records what it hears and counts its destruction.
class ProbeWindow : public Window {
public:
    ProbeWindow(Window* parent, std::string title, int* destroyed = nullptr)
        : Window(parent, std::move(title)), destroyed_(destroyed) {
        attributes().x = 40;
        attributes().y = 40;
        attributes().width = 400;
        attributes().height = 300;
    }
    ~ProbeWindow() override {
        if (destroyed_)
            ++*destroyed_;
    }

    std::vector<Heard> heard;
    int paints = 0;
    std::function<void(Surface&)> paint;
    std::function<void(int)> command;
    std::function<void(int, Notification)> control;
    std::function<void(int)> timer;
    std::function<bool(int)> key;       // whether the window uses the key; unset: keys go unheard
    std::function<void()> closeRequest; // unset: the window closes

protected:
    void windowClassHook(WindowClass& windowClass) override {
        Window::windowClassHook(windowClass);
        windowClass.background = Background::White;
    }
    void paintHook(Surface& surface) override {
        ++paints;
        if (paint)
            paint(surface);
    }
    void onCommand(int id) override {
        heard.push_back({"command", id});
        if (command)
            command(id);
    }
    void onControl(int id, Notification notification) override {
        heard.push_back({"control", id});
        if (control)
            control(id, notification);
    }
    void onTimer(int id) override {
        heard.push_back({"timer", id});
        if (timer)
            timer(id);
    }
    bool onKey(int virtualKey) override {
        if (!key)
            return false;
        heard.push_back({"key", virtualKey});
        return key(virtualKey);
    }
    void onCloseRequest() override {
        heard.push_back({"close request", 0});
        if (closeRequest)
            closeRequest();
        else
            Window::onCloseRequest();
    }
    void onEscape() override { heard.push_back({"escape", 0}); }

private:
    int* destroyed_;
};

class ToolkitConformance : public ::testing::Test {
protected:
    void SetUp() override { probe().reset(); }
    void TearDown() override {
        for (Window* window : opened_)
            window->close();
        probe().settle();
    }

    // A window handed to the toolkit and shown; closed after the test unless forgotten.
    template <class W, class... Args> W& open(Args&&... args) {
        W* window = makeAppear(std::make_unique<W>(std::forward<Args>(args)...));
        if (!window)
            throw std::runtime_error("window could not be made");
        opened_.push_back(window);
        probe().settle();
        return *window;
    }
    // The test closes or frees the window itself.
    void forget(Window& window) { std::erase(opened_, &window); }

private:
    std::vector<Window*> opened_;
};

} // namespace toolkit::conformance
