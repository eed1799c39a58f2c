#pragma once

// For the window tests that need a current directory of their own: where the meter looks for
// its help file after its own directory (which holds none).

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

class InDirectoryOfItsOwn : public ::testing::Test {
protected:
    // An empty directory `name`, with the meter's help file in it if asked, becomes the
    // current directory until the test ends.
    void enter(const std::string& name, bool withHelpFile = false) {
        previous = std::filesystem::current_path();
        directory =
            std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        std::filesystem::current_path(directory);
        if (withHelpFile)
            provideHelpFile();
    }
    // The meter's help file in the directory.
    void provideHelpFile() const {
        ASSERT_TRUE(std::filesystem::exists(PLAUDRIX_HELP_FILE_PATH))
            << "the help file is not built";
        std::filesystem::copy_file(PLAUDRIX_HELP_FILE_PATH, directory / "qzhelp.hlp");
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(directory);
    }
    std::filesystem::path previous, directory;
};
