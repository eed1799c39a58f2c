// A helper program of the rig check: "exit N" ends with N, the others fail in
// the way their name says, for the crash guard to catch.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

volatile int* nowhere = nullptr;

int crashWithNullDereference() {
    return *nowhere;
}

} // namespace

int main(int argc, char** argv) {
    const char* how = argc > 1 ? argv[1] : "";
    if (std::strcmp(how, "exit") == 0 && argc > 2) {
        return std::atoi(argv[2]);
    }
    if (std::strcmp(how, "crash") == 0) {
        return crashWithNullDereference();
    }
    if (std::strcmp(how, "abort") == 0) {
        std::abort();
    }
    if (std::strcmp(how, "throw") == 0) {
        throw std::runtime_error("nobody catches this");
    }
    std::fprintf(stderr, "usage: rig_child exit N | crash | abort | throw\n");
    return 2;
}
