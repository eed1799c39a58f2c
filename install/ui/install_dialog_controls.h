#pragma once

// The controls of the installer's dialog, for the dialog and for the drivers that work it.
inline constexpr int targetEditId = 100;
inline constexpr int okButtonId = 110;
inline constexpr int cancelButtonId = 120;
