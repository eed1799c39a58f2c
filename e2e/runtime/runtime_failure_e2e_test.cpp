// A failure that nothing in a program expected ends it with the German stop message and exit
// code 255: where the standard library reports it, where memory runs out and where an exception
// is not caught.
// Argument: failing_program.exe.
#include "e2e/common/test_arguments.h"
#include "e2e/common/win32_driver.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace e2e;

namespace {

std::filesystem::path failingProgram;

const std::wstring stopText =
    L"Ein unerwarteter Fehler ist aufgetreten; das Programm wird beendet.";

class RuntimeFailure : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(RuntimeFailure, EndsAfterTheGermanStopMessage) {
    Process program({failingProgram, GetParam(), {}, {}});
    HWND box = nullptr;
    waitUntil([&] { return (box = visibleMessageBox(program.id())) || !program.running(); });
    ASSERT_NE(box, nullptr) << "no stop message; exit code " << program.waitForExit().value_or(0);
    EXPECT_EQ(messageBoxText(box).substr(0, stopText.size()), stopText);
    confirm(box);
    EXPECT_EQ(program.waitForExit(), std::optional<DWORD>(255));
}

INSTANTIATE_TEST_SUITE_P(Failures, RuntimeFailure,
                         ::testing::Values(L"library", L"memory", L"uncaught"));

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!takeTestArguments(argc, argv, {{"FAILING_PROGRAM.EXE", &failingProgram}}))
        return 2;
    return RUN_ALL_TESTS();
}
