#pragma once

#include <filesystem>
#include <initializer_list>

// One path argument of an end-to-end test program: its name in the usage line and where it goes.
struct TestArgument {
    const char* name;
    std::filesystem::path* value;
    bool optional = false; // may be left out, as may every one after it
};

// Takes the program's arguments (after GoogleTest has taken its own) into `arguments`, in order.
// Returns false, after printing the usage line, when a required one is missing.
bool takeTestArguments(int argc, char** argv, std::initializer_list<TestArgument> arguments);
