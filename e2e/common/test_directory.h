// A directory of the running test's own, for the copies of the programs and files it works.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <windows.h>

namespace e2e {

// "<parent>/<prefix><test name>-<process id>", made empty (what an earlier run left there is
// removed first) and removed again with the object: no other test or run shares it.
class TestDirectory {
public:
    explicit TestDirectory(const std::filesystem::path& parent, const std::string& prefix = "") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = parent / (prefix + test->name() + "-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace e2e
