// What the end-to-end drivers know of the installer's dialog before they work it.
#pragma once

#include <string>

namespace e2e {

inline const std::wstring installerTitle = L"Plaudrix 1997  -  Install";
inline constexpr int targetEditId = 100;
inline constexpr int okButtonId = 110;
inline constexpr int cancelButtonId = 120;

} // namespace e2e
