#pragma once

#include "toolkit/toolkit.h"

#include <memory>
#include <string>
#include <vector>

// The small window of "Info über...": the product, its version and a button that closes it.
// Each use of the command opens a new one, in front of the main window.
class InformationWindow : public toolkit::Window {
public:
    InformationWindow(toolkit::Window* parent, std::string title);

protected:
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    void paintHook(toolkit::Surface& surface) override;
    void onControl(int controlId, toolkit::Notification notification) override;
    void onEscape() override;

private:
    toolkit::PushButton closeButton_;
    std::vector<std::unique_ptr<toolkit::AccessibleText>> lineObjects_; // one per drawn line
};
