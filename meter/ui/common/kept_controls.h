#pragma once

#include "toolkit/controls.h"

#include <memory>
#include <utility>
#include <vector>

// The controls a window makes as it builds itself, held as long as the window.
using KeptControls = std::vector<std::unique_ptr<toolkit::Control>>;

// Makes a control of kind C in `window`, keeps it in `controls` and gives it.
template <class C, class... Args>
C& keepControl(KeptControls& controls, toolkit::Window* window, Args&&... args) {
    auto control = std::make_unique<C>(window, std::forward<Args>(args)...);
    C& made = *control;
    controls.push_back(std::move(control));
    return made;
}
