#pragma once

#include "medium_files.h"

// The meter's help file, named without a directory: it lies beside the program.
inline constexpr const char* meterHelpFileName = meterHelpName;
