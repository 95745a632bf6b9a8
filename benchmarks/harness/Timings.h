#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace Bramblewick::Benchmarks {

/// The durations of single runs in milliseconds, for figures that a mean would hide.
class Timings {
public:
    /// Uses the machine's clock, so the game's may be stopped.
    template <class Work>
    void Measure(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Add(double milliseconds) { _durations.push_back(milliseconds); }

    /// The shortest duration that `percent` of the runs stayed within. Throws when nothing was measured.
    double Percentile(double percent) const {
        std::vector<double> sorted = _durations;
        std::ranges::sort(sorted);
        const double rank = std::ceil(percent / 100 * static_cast<double>(sorted.size()));
        return sorted.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
    }
    double Median() const { return Percentile(50); }
    double Longest() const { return Percentile(100); }

private:
    std::vector<double> _durations;
};

} // namespace Bramblewick::Benchmarks
