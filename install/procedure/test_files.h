#pragma once

#include <cstddef>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Real files in temporary directories for the tests of the installation procedure.

namespace fs = std::filesystem;

// Distinct content of `size` bytes: no two files made with different seeds are equal.
std::string contentOfSize(std::size_t size, char seed);

void writeFile(const fs::path& path, const std::string& bytes);
std::string readFile(const fs::path& path);
// The file holds exactly these bytes; on failure says where it first differs.
::testing::AssertionResult hasContent(const fs::path& path, const std::string& expected);
// The names of the entries directly in `directory`, sorted.
std::vector<std::string> namesIn(const fs::path& directory);
bool isReadOnly(const fs::path& path);
void makeReadOnly(const fs::path& path);
// Removes a tree, read-only entries included.
void removeTree(const fs::path& path);

// The path as the Windows-1252 text that the installer works with.
std::string ansiText(const fs::path& path);

// A fresh directory with the process id in its name, removed with its content at the end.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const fs::path& base = fs::temp_directory_path());
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const fs::path& path() const { return path_; }
    std::string text() const { return ansiText(path_); }

private:
    fs::path path_;
};

// The root of the drive named by the environment variable (for instance "I:"), if mapped.
std::optional<fs::path> mappedDrive(const char* variable);
