#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace Bramblewick::Benchmarks {

/// The machine's monotonic clock, which reads alike in every process. The game's own clock may be stopped.
inline double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// How long the calling thread has been running, which leaves out all waiting.
inline double ThreadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The durations of single runs in milliseconds, for figures that a mean would hide.
class Timings {
public:
    template <class Work>
    void Measure(Work&& work, double (*clock)() = &NowMilliseconds) {
        const double start = clock();
        work();
        Add(clock() - start);
    }

    void Add(double milliseconds) { _durations.push_back(milliseconds); }

    /// The shortest duration that `percent` of the runs stayed within. Throws when nothing was measured.
    double Percentile(double percent) const {
        std::vector<double> sorted = _durations;
        std::ranges::sort(sorted);
        const double rank = std::ceil(percent / 100 * static_cast<double>(sorted.size()));
        return sorted.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
    }
    std::size_t Count() const { return _durations.size(); }
    double Median() const { return Percentile(50); }
    double Longest() const { return Percentile(100); }

private:
    std::vector<double> _durations;
};

} // namespace Bramblewick::Benchmarks
