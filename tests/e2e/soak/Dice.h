#pragma once

#include <random>

namespace Bramblewick {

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
