// Fails as its command line says, linked with the programs' own run-time:
//   library    the standard library reports a position outside a string
//   memory     more memory is asked for than a 32-bit process has
//   uncaught   an exception that nothing catches
#include <cstring>
#include <string>
#include <windows.h>

namespace {

volatile std::size_t outsidePosition = 1;
volatile std::size_t beyondAddressSpace = 0x7ffffff0;

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    if (std::strcmp(commandLine, "library") == 0) {
        std::string empty;
        return static_cast<int>(empty.substr(outsidePosition).size());
    }
    if (std::strcmp(commandLine, "memory") == 0) {
        char* memory = new char[beyondAddressSpace];
        const int first = memory[0];
        delete[] memory;
        return first;
    }
    if (std::strcmp(commandLine, "uncaught") == 0)
        throw 1;
    return 2;
}
