#pragma once

#include <optional>
#include <string>
#include <vector>

namespace toolkit {

class Window;

// One entry of a file dialog's file type list; Windows-1252 texts.
struct FileFilter {
    std::string description; // "Gesprächslisten (*.csv)"
    std::string pattern;     // "*.csv"
    bool operator==(const FileFilter&) const = default;
};

// What a standard file dialog offers. The file name may be a whole path, and the answer is
// one: both in UTF-16, since a path can hold any character the file system allows.
struct FileDialogRequest {
    std::string title; // Windows-1252; empty: the platform's own title
    std::vector<FileFilter> filters;
    std::u16string fileName;      // suggested at first
    std::string defaultExtension; // added to a name typed without one, e.g. "csv"
    bool operator==(const FileDialogRequest&) const = default;
};

// The platform's standard Open dialog, owned by `owner`: only an existing file can be chosen.
// The chosen path, or nothing when the user cancelled.
std::optional<std::u16string> openFileDialog(const Window& owner, const FileDialogRequest& request);

// The platform's standard Save dialog, owned by `owner`: an existing or a new file can be
// chosen, and an existing one is not warned about (the caller decides what writing means).
std::optional<std::u16string> saveFileDialog(const Window& owner, const FileDialogRequest& request);

} // namespace toolkit
