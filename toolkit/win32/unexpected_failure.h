#pragma once

namespace toolkit::win32 {

// Ends the program with exit code 255 after a German stop message that names the failure
// (`what`, when given): for a failure that nothing in the program expected, which must never
// cross the window procedure.
[[noreturn]] void endAfterUnexpectedFailure(const char* what);

} // namespace toolkit::win32
