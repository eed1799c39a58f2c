#pragma once

#include "install/procedure/file_services.h"
#include "install/procedure/install_result.h"
#include "medium_files.h"

#include <array>
#include <string>

// One file of the product: its name on the installation medium and the name of its copy.
struct InstallFileRow {
    const char* sourceName;
    const char* destinationName;
};

// What is installed, in this order.
inline constexpr std::array<InstallFileRow, 3> InstallFileTable = {{
    {mediumProgramName, installedProgramName},
    {mediumHelpName, installedHelpName},
    {descriptionName, descriptionName},
}};

// The text with a backslash appended unless it already ends with one.
std::string withTrailingBackslash(const std::string& text);

// The current directory of the current drive, where the installation medium is read from.
std::string currentSourceDirectory(FileServices& files);

// Creates the target directory (one level) unless an entry of that name exists, then copies
// the files of InstallFileTable from the source directory into it; stops at the first failure.
InstallResult installFiles(FileServices& files, const std::string& targetText,
                           const std::string& sourceDirectory);
