#pragma once

// For tests under the real platform: the controls whose caption does not fit into them.

#include "toolkit/window.h"

#include <string>
#include <vector>

namespace toolkit::win32::testing {

struct ClippedCaption {
    int controlId = 0;
    std::string caption; // Windows-1252
    int textWidth = 0;   // pixels, in the control's own font
    int room = 0;        // pixels the control leaves for its caption
};

// Every control of the window (push button, check box, group box, static text) whose caption
// is wider than the room the control leaves for it, measured with the font the control draws
// with. Edits are left out: their text scrolls.
std::vector<ClippedCaption> clippedCaptions(const Window& window);

// One line per clipped caption, for a failure message.
std::string describe(const std::vector<ClippedCaption>& clipped);

} // namespace toolkit::win32::testing
