#pragma once

#include <cstdlib>
#include <random>

namespace Bramblewick {

/// Whether the long forms of the tests were asked for; see docs/faults.md.
inline bool IsLongRun() {
    return std::getenv("BRAMBLEWICK_LONG") != nullptr;
}

/// A test's own random source, which goes on across restarts and leaves the game's alone.
class Dice {
public:
    explicit Dice(int seed) : _bits(seed) {}

    int Below(size_t count) { return static_cast<int>(_bits() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(1001)) / 1000; }

    template <class Range>
    const auto& Pick(const Range& choices) {
        return choices[Below(std::size(choices))];
    }

private:
    std::mt19937 _bits;
};

} // namespace Bramblewick
