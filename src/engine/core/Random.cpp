#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

#include <cmath>
#include <mutex>
#include <random>

namespace Bramblewick::Random {
namespace {

struct Source {
    std::mutex Mutex;
    std::mt19937_64 Bits{std::random_device()()};
};

/// The standard distributions differ between libraries, and a seed must mean the same everywhere. With 64 bits to
/// draw from and at most 32 to fill, the remainder's bias is too small to observe.
std::int64_t Below(std::int64_t count) {
    Source& source = Service<Source>();
    const std::scoped_lock lock(source.Mutex);
    return static_cast<std::int64_t>(source.Bits() % static_cast<std::uint64_t>(count));
}

} // namespace

void Seed(std::uint64_t seed) {
    Source& source = Service<Source>();
    const std::scoped_lock lock(source.Mutex);
    source.Bits.seed(seed);
}

int Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    return static_cast<int>(span > 0 ? min + Below(span) : min - Below(-span));
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Value() {
    constexpr int Steps = 1 << 24;
    return static_cast<float>(Below(Steps + 1)) / Steps;
}

} // namespace Bramblewick::Random
