#include "text/cp1252.h"
#include "toolkit/win32/native.h"

namespace toolkit {

void messageBox(const Window& owner, std::string_view text, std::string_view caption) {
    MessageBoxW(win32::handleOf(owner), cp1252::toWide(text).c_str(),
                cp1252::toWide(caption).c_str(), MB_OK);
}

void stopMessageBox(std::string_view text) {
    MessageBoxW(nullptr, cp1252::toWide(text).c_str(), nullptr, MB_ICONHAND | MB_SYSTEMMODAL);
}

void exitProgram(int exitCode) {
    ExitProcess(static_cast<UINT>(exitCode));
}

} // namespace toolkit
