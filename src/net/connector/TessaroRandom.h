#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Bramblewick::TessaroConnector {

/// A linear congruential generator with 32 bits of state. Its sequence depends on the seed alone.
class TessaroRandom {
public:
    static constexpr std::uint32_t A = 1664525;
    static constexpr std::uint32_t C = 1013904223;
    static constexpr std::uint32_t M = 4294967295;
    static constexpr double S = 1.0 / M;

    explicit TessaroRandom(std::int64_t seed) : _lastSeed(seed) {}

    /// The next state, from 0 to `M`.
    std::int64_t Next();
    /// The next state scaled to [0, 1].
    double NextSample();
    /// A value below `maxValue`. Throws `std::out_of_range` unless that is positive.
    int NextInt(int maxValue);

    template <typename T>
    void Shuffle(std::vector<T>& list) {
        for (std::size_t count = list.size(); count > 1; --count) {
            const auto chosen = static_cast<std::size_t>(NextInt(static_cast<int>(count)));
            std::swap(list[chosen], list[count - 1]);
        }
    }

private:
    std::int64_t _lastSeed;
};

} // namespace Bramblewick::TessaroConnector
