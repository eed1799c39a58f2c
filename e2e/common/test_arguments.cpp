/*
 * Hands out the command line to the path variables the caller listed, strictly by position, and
 * prints a usage line built from the same list when a required one is missing.
 */
#include "e2e/common/test_arguments.h"

#include <cstdio>
#include <string>

namespace {

void printUsage(const char* program, std::initializer_list<TestArgument> arguments) {
    std::string usage = "usage: ";
    usage += program;
    for (const TestArgument& argument : arguments) {
        usage += argument.optional ? " [" : " ";
        usage += argument.name;
        if (argument.optional)
            usage += ']';
    }
    std::fprintf(stderr, "%s\n", usage.c_str());
}

} // namespace

bool takeTestArguments(int argc, char** argv, std::initializer_list<TestArgument> arguments) {
    int next = 1;
    for (const TestArgument& argument : arguments) {
        // With the list {a, [b]} and one argument, a is set, b keeps the value it had, and the
        // result is true; with no argument, a is missing and the result is false.
        if (next >= argc) {
            if (argument.optional)
                return true;
            printUsage(argv[0], arguments);
            return false;
        }
        *argument.value = argv[next++];
    }
    return true;
}
