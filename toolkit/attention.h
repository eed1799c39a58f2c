#pragma once

namespace toolkit {

class Window;

// Draws the user's eye to a top-level window without asking anything of them: its caption and
// its taskbar button flash a few times.
void flashWindow(const Window& window);

} // namespace toolkit
