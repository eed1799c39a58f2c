// Writes the meter's icon to the file named on the command line; run by the build.
#include "meter/ui/main_window/icon/meter_icon.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_meter_icon OUTPUT.ico\n", stderr);
        return 2;
    }
    const auto bytes = makeMeterIcon();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fclose(file) == 0 && written;
    return written ? 0 : 1;
}
