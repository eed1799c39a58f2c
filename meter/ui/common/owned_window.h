#pragma once

#include "toolkit/window.h"

// The window of kind W that `owner` has open, the oldest if there are several, or nullptr.
template <class W> W* ownedWindowOf(const toolkit::Window& owner) {
    for (toolkit::Window* owned : owner.ownedWindows())
        if (auto* window = dynamic_cast<W*>(owned))
            return window;
    return nullptr;
}
