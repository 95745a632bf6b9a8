#pragma once

#include <cstddef>
#include <cstdint>

namespace Bramblewick::Benchmarks {

/// Counts the calling thread's uses of `new` from its construction on. What C libraries allocate is not seen.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t _before;
};

/// While it exists, it tallies what all threads get from `new` against what they delete, which slows both a little.
class LiveMemory {
public:
    LiveMemory();
    ~LiveMemory();

    std::int64_t Blocks() const;
    std::int64_t Bytes() const;
};

/// The bytes that the whole process holds on the heap, C libraries included.
std::size_t HeapBytesInUse();

} // namespace Bramblewick::Benchmarks
