#pragma once

#include <string>

namespace toolkit {

class Window;

// A message box with one OK button, owned by `owner`; returns when the user confirmed it.
void messageBox(const Window& owner, const std::string& text, const std::string& caption);
// A system-modal message box with the stop icon, no owner and the platform's default caption;
// returns when the user confirmed it.
void stopMessageBox(const std::string& text);
// Ends the program at once with `exitCode`.
[[noreturn]] void exitProgram(int exitCode);

} // namespace toolkit
