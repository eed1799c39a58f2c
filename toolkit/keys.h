#pragma once

namespace toolkit {

// Virtual-key codes of the keys a window may take in its key hook.
inline constexpr int keyPageUp = 0x21;
inline constexpr int keyPageDown = 0x22;
inline constexpr int keyEnd = 0x23;
inline constexpr int keyHome = 0x24;

} // namespace toolkit
