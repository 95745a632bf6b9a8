#pragma once

#include <cstddef>

namespace Bramblewick::Benchmarks {

/// Counts the calling thread's uses of `new` from its construction on. What C libraries allocate is not seen.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t _before;
};

/// The bytes that the whole process holds on the heap, C libraries included.
std::size_t HeapBytesInUse();

} // namespace Bramblewick::Benchmarks
