#pragma once

#include "engine/core/Clock.h"

#include <optional>

namespace Bramblewick {

/// Measures real time on `Clock::Monotonic`, whatever the time scale or the date does.
class Stopwatch {
public:
    static Stopwatch StartNew() {
        Stopwatch stopwatch;
        stopwatch.Start();
        return stopwatch;
    }

    /// Goes on from the time measured so far.
    void Start() {
        if (!_startedAt) {
            _startedAt = Clock::Monotonic();
        }
    }
    void Stop() {
        _banked = Elapsed();
        _startedAt.reset();
    }
    /// Stops at zero.
    void Reset() { *this = {}; }
    /// Runs from zero.
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return _startedAt.has_value(); }
    TimeSpan Elapsed() const { return _startedAt ? _banked + (Clock::Monotonic() - *_startedAt) : _banked; }
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

private:
    TimeSpan _banked;
    std::optional<TimeSpan> _startedAt;
};

} // namespace Bramblewick
