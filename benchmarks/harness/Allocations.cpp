/*
 * Replaces the program's global `new` and `delete` to count allocations. Each thread has its own
 * running count, of which AllocationCounter takes a difference, while the live tallies are shared
 * by all threads and run only while a LiveMemory exists.
 */
#include "harness/Allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;
std::atomic<bool> tallying = false;
std::atomic<std::int64_t> liveBlocks = 0;
std::atomic<std::int64_t> liveBytes = 0;

void Tally(void* memory, int sign) {
    if (!tallying) {
        return;
    }
    liveBlocks.fetch_add(sign, std::memory_order_relaxed);
    // Asks the allocator for the block's real size, so this has to come before the block is freed.
    liveBytes.fetch_add(sign * static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
}

void* Counted(void* memory) {
    if (!memory) {
        throw std::bad_alloc();
    }
    ++allocations;
    Tally(memory, 1);
    return memory;
}

} // namespace

// The standard library's array, sized and non-throwing forms call these.
void* operator new(std::size_t size) {
    return Counted(std::malloc(size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(memalign(static_cast<std::size_t>(alignment), size));
}

void operator delete(void* memory) noexcept {
    if (memory) {
        Tally(memory, -1);
        std::free(memory);
    }
}

void operator delete(void* memory, std::align_val_t) noexcept {
    // Memory from memalign is freed like any other, so both kinds share one path.
    operator delete(memory);
}

namespace Bramblewick::Benchmarks {

AllocationCounter::AllocationCounter() : _before(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - _before;
}

LiveMemory::LiveMemory() {
    // The tallies start from zero, so freeing an older block takes them below it. They are shared,
    // so a second instance would reset the first.
    liveBlocks = 0;
    liveBytes = 0;
    tallying = true;
}

LiveMemory::~LiveMemory() {
    tallying = false;
}

std::int64_t LiveMemory::Blocks() const {
    return liveBlocks;
}

std::int64_t LiveMemory::Bytes() const {
    return liveBytes;
}

std::size_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace Bramblewick::Benchmarks
