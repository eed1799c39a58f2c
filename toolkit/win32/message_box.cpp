#include "toolkit/message_box.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/window_calls.h"

namespace toolkit {

void messageBox(const Window& owner, std::string_view text, std::string_view caption) {
    win32::messageBox(win32::handleOf(owner), text, caption, MB_OK);
}

Answer askYesNoCancel(const Window& owner, std::string_view text, std::string_view caption) {
    switch (win32::messageBox(win32::handleOf(owner), text, caption,
                              MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1)) {
    case IDYES:
        return Answer::Yes;
    case IDNO:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void beep(BeepKind kind) {
    MessageBeep(kind == BeepKind::Warning ? MB_ICONEXCLAMATION : MB_OK);
}

void stopMessageBox(std::string_view text) {
    win32::messageBox(nullptr, text, std::nullopt, MB_ICONHAND | MB_SYSTEMMODAL);
}

void exitProgram(int exitCode) {
    ExitProcess(static_cast<UINT>(exitCode));
}

} // namespace toolkit
