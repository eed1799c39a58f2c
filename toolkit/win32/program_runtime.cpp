// Linked into the programs themselves, not into their tests: the parts of the C++ run-time
// that report a failure, which a window program without a console must report in German, and
// the run-time's one call of a wide function.
#include "toolkit/win32/unexpected_failure.h"

#include <bits/functexcept.h>
#include <cstdlib>
#include <new>
#include <windows.h>

// The run-time's mutexes (frame registration of the exception handling, thread-local
// variables) each make an unnamed semaphore with CreateSemaphoreW, which Windows 95, 98 and ME
// only stub. Their calls go through this import slot instead, to the ANSI function, which
// makes the same unnamed semaphore on every Windows. The run-time never asks for a named one.
namespace {

HANDLE WINAPI unnamedSemaphore(LPSECURITY_ATTRIBUTES security, LONG initial, LONG maximum,
                               LPCWSTR name) {
    if (name) {
        SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return nullptr;
    }
    return CreateSemaphoreA(security, initial, maximum, nullptr);
}

} // namespace

extern "C" {
extern decltype(&CreateSemaphoreW)
    const runtimeCreateSemaphore __asm__("__imp__CreateSemaphoreW@16");
decltype(&CreateSemaphoreW) const runtimeCreateSemaphore = unnamedSemaphore;
}

// An uncaught exception ends the program with the German stop message: the run-time's verbose
// handler would name it on the console, which a window program does not have. Without it the
// handler's name demangler stays out of the program file.
namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}

} // namespace __gnu_cxx

// The standard library's reports of a failed call (a length beyond the limit, a position
// outside a string, ...): the window procedure would catch each one and end the program with
// the German stop message. They end it so at once, naming the failure where the library
// gives a text, and the exception classes with the strings they need stay out of the program
// file.
namespace std {

[[noreturn]] void __throw_bad_exception() {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}
[[noreturn]] void __throw_bad_alloc() {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}
[[noreturn]] void __throw_bad_array_new_length() {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}
[[noreturn]] void __throw_bad_function_call() {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}
[[noreturn]] void __throw_bad_cast() {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}
[[noreturn]] void __throw_bad_typeid() {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}
[[noreturn]] void __throw_logic_error(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_domain_error(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_invalid_argument(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_length_error(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_out_of_range(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) {
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}
[[noreturn]] void __throw_runtime_error(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_range_error(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_overflow_error(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}
[[noreturn]] void __throw_underflow_error(const char* what) {
    toolkit::win32::endAfterUnexpectedFailure(what);
}

} // namespace std

// Memory for the program's objects. Where none is left the program ends with the German stop
// message, as where the library reports a failure; the run-time's own operator new would
// throw, and would bring the whole exception handling into programs built without it.
namespace {

void* memoryOrNull(std::size_t size) noexcept {
    return std::malloc(size ? size : 1);
}

void* memoryOrEnd(std::size_t size) {
    if (void* memory = memoryOrNull(size))
        return memory;
    toolkit::win32::endAfterUnexpectedFailure(nullptr);
}

} // namespace

void* operator new(std::size_t size) {
    return memoryOrEnd(size);
}
void* operator new[](std::size_t size) {
    return memoryOrEnd(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return memoryOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return memoryOrNull(size);
}
