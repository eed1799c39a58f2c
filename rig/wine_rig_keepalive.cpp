// Started by scripts/wine-rig.sh, detached from every output stream: it brings
// up the prefix's virtual desktop and holds it until the wineserver ends. A
// desktop started by a test instead would inherit the test's output streams and
// keep ctest waiting for seconds after the test ended.
//
//   wine-rig-keepalive.exe READY_FILE    creates READY_FILE once the desktop is up
#include <windows.h>

int main(int argc, char** argv) {
    if (GetDesktopWindow() == nullptr) {
        return 1;
    }
    if (argc > 1) {
        HANDLE ready = CreateFileA(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        CloseHandle(ready);
    }
    Sleep(INFINITE);
    return 0;
}
