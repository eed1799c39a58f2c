#pragma once

#include "install/procedure/file_services.h"
#include "install/procedure/install_result.h"

#include <cstddef>
#include <string>

inline constexpr std::size_t copyBlockSize = 2048;

// Copies the source byte for byte, in blocks of copyBlockSize through the one copy buffer.
// The copy is written beside the destination and put in its place only once it is complete,
// so a copy that fails leaves an existing destination as it was.
InstallResult copyFileBlockwise(FileServices& files, const std::string& destinationPath,
                                const std::string& sourcePath);

// The name under which the copy for `destinationPath` is written until it is complete.
std::string temporaryPathFor(const std::string& destinationPath, int attempt);
