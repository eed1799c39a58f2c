// The controls of the call list window, for the window and for the drivers that work it.
#pragma once

inline constexpr int callListPreviousButtonId = 901;
inline constexpr int callListNextButtonId = 902;
inline constexpr int callListCloseButtonId = 903;
inline constexpr int callListOverviewButtonId = 904;
