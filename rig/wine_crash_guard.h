#pragma once

// The exit code with which the crash guard ends a test program that crashed,
// aborted or let an exception escape.
inline constexpr unsigned crashGuardExitCode = 134;
