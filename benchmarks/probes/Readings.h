#pragma once

#include <fmt/format.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

/// A probe is a program that measures itself in a process of its own. It prints each reading as a name and a number.
namespace Bramblewick::Benchmarks::Readings {

/// The first argument of a probe: whether it stops after one frame, or goes through all it has to measure.
constexpr std::string_view FirstFrameOnly = "first-frame";
constexpr std::string_view WholeRun = "whole-run";
/// Leaves the village and then the open board untouched for `StillSeconds` each, from `StillFromSeconds` after the last
/// touch on, when the ornaments have come to rest (6 s after it) and finished their lap.
constexpr std::string_view Still = "still";
constexpr int StillSeconds = 10;
constexpr double StillFromSeconds = 8;

/// `NowMilliseconds` when the first frame was complete.
constexpr const char* FirstFrameAt = "first-frame-at";
constexpr const char* PeakMegabytes = "peak-megabytes";
/// These are in milliseconds, from the first input to the last pixel of a frame.
constexpr const char* UsualFrame = "usual-frame";
constexpr const char* LongestFrame = "longest-frame";
constexpr const char* LongestPopupFrame = "longest-popup-frame";
constexpr const char* LongestTravelFrame = "longest-travel-frame";
/// In percent of one core, and frames presented per second, while nothing moves.
constexpr const char* StillVillageCpu = "still-village-cpu";
constexpr const char* StillVillageFrames = "still-village-frames";
constexpr const char* StillBoardCpu = "still-board-cpu";
constexpr const char* StillBoardFrames = "still-board-frames";

inline void Print(const char* name, double value) {
    fmt::print("{0} {1}\n", name, value);
}

/// The time that all threads of this process have spent on a processor.
inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// `getrusage` would count in the peak of the process that started this one.
inline void PrintPeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    if (double kilobytes = 0; status >> kilobytes) {
        Print(PeakMegabytes, kilobytes / 1024);
    }
}

} // namespace Bramblewick::Benchmarks::Readings
