// What the end-to-end drivers know of the installer's dialog before they work it: its title,
// and the identifiers of its controls from the installer itself.
#pragma once

#include "install/ui/install_dialog_controls.h"

#include <string>

namespace e2e {

inline const std::wstring installerTitle = L"Plaudrix 1997  -  Install";

} // namespace e2e
