#pragma once

#include <cstdint>

// An error number in the DOS numbering of the file services; 0 means no error.
using ErrorNumber = std::uint16_t;

// The DOS numbers this installer meets by name.
inline constexpr ErrorNumber noError = 0;
inline constexpr ErrorNumber fileNotFound = 2;
inline constexpr ErrorNumber pathNotFound = 3;
inline constexpr ErrorNumber tooManyOpenFiles = 4;
inline constexpr ErrorNumber accessDenied = 5;
inline constexpr ErrorNumber generalFailure = 31;
inline constexpr ErrorNumber fileExists = 80;
// DOS has no number of its own for a full disk: a write that the disk cannot take is
// reported as the run-time library's "disk write error".
inline constexpr ErrorNumber diskWriteError = 101;

// The operations of a block copy whose outcome is tested, in the order in which they run.
enum class CopyStep : std::uint8_t {
    OpenSource,
    CreateDestination,
    ReadBlock,
    WriteBlock,
    CloseDestination,
    CloseSource,
};

// The outcome of a copy or of the whole installation: ok, or the first failure.
struct InstallResult {
    bool ok = true;
    ErrorNumber errorNumber = noError;
    CopyStep step = CopyStep::OpenSource;

    static InstallResult success() { return {}; }
    static InstallResult failed(ErrorNumber errorNumber, CopyStep step) {
        return {false, errorNumber, step};
    }
    bool operator==(const InstallResult&) const = default;
};
