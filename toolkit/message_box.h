#pragma once

#include <string_view>

namespace toolkit {

class Window;

// A message box with one OK button, owned by `owner`; returns when the user confirmed it.
void messageBox(const Window& owner, std::string_view text, std::string_view caption);
// A system-modal message box with the stop icon, no owner and the platform's default caption;
// returns when the user confirmed it.
void stopMessageBox(std::string_view text);
// Ends the program at once with `exitCode`.
[[noreturn]] void exitProgram(int exitCode);

} // namespace toolkit
