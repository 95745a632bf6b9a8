#pragma once

#include <fmt/format.h>

#include <fstream>
#include <string>

/// A probe is a program that measures itself in a process of its own. It prints each reading as a name and a number.
namespace Bramblewick::Benchmarks::Readings {

/// The first argument of a probe: whether it stops after one frame, or goes through all it has to measure.
constexpr std::string_view FirstFrameOnly = "first-frame";
constexpr std::string_view WholeRun = "whole-run";

/// `NowMilliseconds` when the first frame was complete.
constexpr const char* FirstFrameAt = "first-frame-at";
constexpr const char* PeakMegabytes = "peak-megabytes";
/// These are in milliseconds, from the first input to the last pixel of a frame.
constexpr const char* UsualFrame = "usual-frame";
constexpr const char* LongestFrame = "longest-frame";
constexpr const char* LongestPopupFrame = "longest-popup-frame";
constexpr const char* LongestTravelFrame = "longest-travel-frame";

inline void Print(const char* name, double value) {
    fmt::print("{0} {1}\n", name, value);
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
