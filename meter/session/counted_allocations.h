#pragma once

// A program that links the counted_allocations library has its global allocator replaced by
// one that counts: every operator new (plain, array, nothrow) adds one.
long allocationCount();
