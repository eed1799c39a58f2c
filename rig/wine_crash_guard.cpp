// Linked into every test program of the win32 tree. A test program that
// crashes must end with a non-zero exit code (under Wine an unhandled crash
// sometimes ends with 0) and must never wait on a dialog.
#include "rig/wine_crash_guard.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <windows.h>

namespace {

void writeToStderr(const char* text, int length) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(length), &written, nullptr);
}

[[noreturn]] void endCrashed(const char* text, int length) {
    writeToStderr(text, length);
    TerminateProcess(GetCurrentProcess(), crashGuardExitCode);
    _exit(crashGuardExitCode);
}

// Runs when an exception (access violation, stack overflow ...) reaches no handler.
LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* info) {
    char line[128];
    int length = std::snprintf(line, sizeof line, "\ncrash guard: exception 0x%08lX at %p\n",
                               info->ExceptionRecord->ExceptionCode,
                               info->ExceptionRecord->ExceptionAddress);
    endCrashed(line, length);
}

// Runs on abort(), which a failed assert() also calls.
void onAbort(int) {
    static const char line[] = "\ncrash guard: abort\n";
    endCrashed(line, sizeof line - 1);
}

// Runs when a C++ exception leaves main or a thread.
void onTerminate() {
    static const char line[] = "\ncrash guard: std::terminate (uncaught exception)\n";
    endCrashed(line, sizeof line - 1);
}

bool installCrashGuard() {
    // Inherited by the programs a test starts: no error dialogs there either.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    _set_error_mode(_OUT_TO_STDERR);
    SetUnhandledExceptionFilter(onUnhandledException);
    std::signal(SIGABRT, onAbort);
    std::set_terminate(onTerminate);
    return true;
}

const bool crashGuardInstalled = installCrashGuard();

} // namespace
