#pragma once

#include <string_view>

namespace toolkit {

class Window;

// A message box with one OK button, owned by `owner`; returns when the user confirmed it.
void messageBox(const Window& owner, std::string_view text, std::string_view caption);

// The button the user pressed to answer a question.
enum class Answer { Yes, No, Cancel };

// A question owned by `owner`, with the question mark and the platform's buttons Ja, Nein and
// Abbrechen, Ja the default; Escape answers Abbrechen. Returns the user's answer.
Answer askYesNoCancel(const Window& owner, std::string_view text, std::string_view caption);
// The platform's sounds: a short warning, and a note.
enum class BeepKind { Warning, Note };
// Plays the sound and returns at once.
void beep(BeepKind kind);

// A system-modal message box with the stop icon, no owner and the platform's default caption;
// returns when the user confirmed it.
void stopMessageBox(std::string_view text);
// Ends the program at once with `exitCode`.
[[noreturn]] void exitProgram(int exitCode);

} // namespace toolkit
