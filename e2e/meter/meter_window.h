// What the end-to-end drivers know of the meter's main window before they work it.
#pragma once

#include "meter/ui/common/meter_resources.h"

#include <string>
#include <vector>

namespace e2e {

// The main window's title while no call runs.
inline const std::wstring meterIdleTitle = L"Plaudrix 1997";

// Every control of the main window; the window is ready once all of them exist.
inline const std::vector<int> meterControls = {
    ID_START_BUTTON,       ID_STOP_BUTTON,         ID_START_DAY_GROUP,    ID_START_WEEKEND,
    ID_START_SUNDAY_LABEL, ID_START_HOLIDAY_LABEL, ID_START_WORKDAY,      ID_STOP_DAY_GROUP,
    ID_STOP_WEEKEND,       ID_STOP_SUNDAY_LABEL,   ID_STOP_HOLIDAY_LABEL, ID_STOP_WORKDAY,
    ID_AREA_GROUP,         ID_AREA_CITY,           ID_AREA_REGION50,      ID_AREA_REGION200,
    ID_AREA_FERN};

} // namespace e2e
