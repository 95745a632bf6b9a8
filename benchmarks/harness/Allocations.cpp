#include "harness/Allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

void* Counted(void* memory) {
    if (!memory) {
        throw std::bad_alloc();
    }
    ++allocations;
    return memory;
}

} // namespace

// The standard library's array and non-throwing forms call these, and its `delete` frees what they return.
void* operator new(std::size_t size) {
    return Counted(std::malloc(size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(memalign(static_cast<std::size_t>(alignment), size));
}

namespace Bramblewick::Benchmarks {

AllocationCounter::AllocationCounter() : _before(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - _before;
}

std::size_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace Bramblewick::Benchmarks
