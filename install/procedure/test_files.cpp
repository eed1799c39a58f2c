#include "install/procedure/test_files.h"

#include "charset/cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <process.h>
#include <stdexcept>

std::string contentOfSize(std::size_t size, char seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // Since 7 is odd, two different seeds differ at every position modulo 256. The term i /
        // 251 keeps the pattern from repeating after 256 bytes: with seed 'a', byte 0 is 167 and
        // byte 256 is 168.
        bytes[i] =
            static_cast<char>((i * 31 + static_cast<std::size_t>(seed) * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

::testing::AssertionResult hasContent(const fs::path& path, const std::string& expected) {
    const std::string actual = readFile(path);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    // Stops at the shorter length when one content begins the other: "alt" against "alte" gives 3.
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure()
           << path.string() << " holds " << actual.size() << " bytes, expected " << expected.size()
           << ", first difference at byte " << at;
}

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(ansiText(entry.path().filename()));
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

bool isReadOnly(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

void makeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

void removeTree(const fs::path& path) {
    std::error_code ignored;
    if (!fs::exists(path, ignored))
        return;
    // Windows refuses to delete a read-only file, so the entries get their permissions back before
    // remove_all.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path, ignored);
}

std::string ansiText(const fs::path& path) {
    const std::string text = cp1252::fromWide(path.wstring());
    // A character lost in the conversion shows as a difference on the way back.
    if (cp1252::toWide(text) != path.wstring())
        throw std::runtime_error("path with a character that Windows-1252 lacks");
    return text;
}

ScratchDirectory::ScratchDirectory(const fs::path& base) {
    static int made = 0;
    // The process id keeps parallel runs apart, the counter the directories of one run.
    path_ = base / ("plaudrix-install-" + std::to_string(_getpid()) + "-" + std::to_string(++made));
    removeTree(path_);
    fs::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
    removeTree(path_);
}

std::optional<fs::path> mappedDrive(const char* variable) {
    const char* drive = std::getenv(variable);
    if (drive == nullptr)
        return std::nullopt;
    // "I:" alone would mean the current directory of that drive; the backslash makes it the root.
    const fs::path root = std::string(drive) + "\\";
    std::error_code error;
    if (!fs::is_directory(root, error))
        return std::nullopt;
    return root;
}
