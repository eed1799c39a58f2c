// Replaces the global allocator of the program it is linked into, to count allocations.
#include "meter/session/counted_allocations.h"

#include <cstdlib>
#include <new>

namespace {
// Grows with each request and is not lowered by a delete, so a caller takes the difference of two
// readings.
long allocations = 0;

void* countedAllocation(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would be thrown as bad_alloc, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
// Does not go through countedAllocation, whose bad_alloc would end the program on leaving a
// noexcept function; a failed malloc comes back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

long allocationCount() {
    return allocations;
}
