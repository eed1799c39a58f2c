#include "toolkit/win32/native.h"
#include "toolkit/win32/text.h"

namespace toolkit {

void messageBox(const Window& owner, const std::string& text, const std::string& caption) {
    MessageBoxW(win32::handleOf(owner), win32::toUtf16(text).c_str(),
                win32::toUtf16(caption).c_str(), MB_OK);
}

void stopMessageBox(const std::string& text) {
    MessageBoxW(nullptr, win32::toUtf16(text).c_str(), nullptr, MB_ICONHAND | MB_SYSTEMMODAL);
}

void exitProgram(int exitCode) {
    ExitProcess(static_cast<UINT>(exitCode));
}

} // namespace toolkit
