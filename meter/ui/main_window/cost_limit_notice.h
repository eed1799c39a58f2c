// The main window's notice that the running call has reached the cost limit: drawn right of
// the groups, below the amount and the next unit, and an object a screen reader finds there.
#pragma once

#include "meter/ui/main_window/meter_drawing.h"
#include "toolkit/controls.h"

#include <string_view>

inline constexpr std::string_view costLimitNoticeText = "Kostengrenze erreicht";
inline constexpr BasePoint costLimitNoticeBase{415, 170};
inline constexpr int costLimitNoticeWidth = 170;

class CostLimitNotice {
public:
    // Made as a control of the window, after those made before; unnamed while it is not shown.
    explicit CostLimitNotice(toolkit::Window* window);

    // The limit was reached: the warning sound, the window's caption and taskbar button flash,
    // and the notice appears.
    void show();
    // A new call began: the notice goes.
    void hide();
    void paint(toolkit::Surface& surface) const;

private:
    toolkit::Window& window_;
    toolkit::AccessibleText object_;
    bool shown_ = false;
};
