#pragma once

// The meter's help file, named without a directory: it lies beside the program.
inline constexpr const char* meterHelpFileName = "qzhelp.hlp";
