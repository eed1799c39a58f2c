// Linked into the programs themselves, not into their tests: two parts of the C++ run-time
// that a window program without a console never shows anything of.
#include <bits/functexcept.h>
#include <cstdlib>

// An uncaught exception ends the program: the run-time's verbose handler would first name it
// on the console, which a window program does not have. Without it the handler's name
// demangler stays out of the program file.
namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() {
    std::abort();
}

} // namespace __gnu_cxx

// The standard library's reports of a failed call (memory exhausted, a length beyond the
// limit, a position outside a string): no code of the programs catches them, so each one
// would end the program through the handler above. They end it at once, and the exception
// classes with their texts and the strings they need stay out of the program file.
namespace std {

[[noreturn]] void __throw_bad_exception() {
    abort();
}
[[noreturn]] void __throw_bad_alloc() {
    abort();
}
[[noreturn]] void __throw_bad_array_new_length() {
    abort();
}
[[noreturn]] void __throw_bad_cast() {
    abort();
}
[[noreturn]] void __throw_bad_typeid() {
    abort();
}
[[noreturn]] void __throw_logic_error(const char*) {
    abort();
}
[[noreturn]] void __throw_domain_error(const char*) {
    abort();
}
[[noreturn]] void __throw_invalid_argument(const char*) {
    abort();
}
[[noreturn]] void __throw_length_error(const char*) {
    abort();
}
[[noreturn]] void __throw_out_of_range(const char*) {
    abort();
}
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) {
    abort();
}
[[noreturn]] void __throw_runtime_error(const char*) {
    abort();
}
[[noreturn]] void __throw_range_error(const char*) {
    abort();
}
[[noreturn]] void __throw_overflow_error(const char*) {
    abort();
}
[[noreturn]] void __throw_underflow_error(const char*) {
    abort();
}

} // namespace std
