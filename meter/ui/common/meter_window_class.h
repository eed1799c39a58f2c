#pragma once

#include "toolkit/style.h"

// The class attributes that all the meter's windows share: a white background and the meter's
// icon.
inline void setMeterWindowClass(toolkit::WindowClass& windowClass) {
    windowClass.background = toolkit::Background::White;
    windowClass.icon = "icon_2";
}
