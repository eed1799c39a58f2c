#include "install/procedure/dos_error_number.h"

namespace {

constexpr std::uint32_t handleDiskFull = 39;
constexpr std::uint32_t diskFull = 112;
constexpr std::uint32_t invalidName = 123;
constexpr std::uint32_t badPathname = 161;
constexpr std::uint32_t filenameExceedsRange = 206;

} // namespace

ErrorNumber dosErrorNumber(std::uint32_t systemErrorCode) {
    switch (systemErrorCode) {
    case handleDiskFull:
    case diskFull:
        return diskWriteError;
    case invalidName:
    case badPathname:
    case filenameExceedsRange:
        return pathNotFound;
    default:
        break;
    }
    // A failure must never read as success, nor lose its high bits on the way to 16 bits.
    if (systemErrorCode == 0 || systemErrorCode > 0xFFFF)
        return generalFailure;
    return static_cast<ErrorNumber>(systemErrorCode);
}
