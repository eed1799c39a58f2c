#pragma once

#include "toolkit/toolkit.h"

#include <string>

// The small window of "Info über...": the product, its version and a button that closes it.
// Each use of the command opens a new one, in front of the main window.
class InformationWindow : public toolkit::Window {
public:
    InformationWindow(toolkit::Window* parent, std::string title);

protected:
    // Runs before the window class is registered: the main window's class attributes.
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    // Runs on every repaint: the product line and the lines below it.
    void paintHook(toolkit::Surface& surface) override;
    // Runs for the click on the close button.
    void onControl(int controlId, toolkit::Notification notification) override;
    // Runs for Escape: the window closes, as with its button.
    void onEscape() override;

private:
    toolkit::PushButton closeButton;
};
