#pragma once

#include "install/procedure/install_result.h"

#include <cstdint>

// The DOS number for a Win32 system error code. The Win32 codes below 90 are the DOS
// numbers themselves; a full disk becomes diskWriteError, and the Win32 ways of saying that a
// path does not resolve become pathNotFound, as DOS reported them.
ErrorNumber dosErrorNumber(std::uint32_t systemErrorCode);
