/*
 * Holds a length of time as one signed 64-bit count of ticks. The factories turn a count of some
 * unit into ticks, the component getters split the ticks up again, and the `Total` getters give
 * the whole length in one unit. Sums and differences go through the clamping helpers, so a result
 * out of range sticks at the nearest limit instead of wrapping round.
 */
#pragma once

#include "engine/core/Numbers.h"

#include <compare>
#include <cstdint>
#include <string>

namespace Bramblewick {

/// A signed length of time in ticks of 100 ns. Arithmetic saturates at `Min()` and `Max()`.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a plain number of seconds or milliseconds cannot pass for ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Min() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan Max() { return TimeSpan(INT64_MAX); }

    /// These round to the nearest tick.
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The components, each with the sign of the whole: 90 s is one of `Minutes()` and 30 of `Seconds()`.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division truncates towards zero and the remainder keeps the sign, so -90 s has -1 of
    // `Minutes()` and -30 of `Seconds()`.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

    // These keep the fraction: 36 hours are 1.5 here, but 1 of `Days()`. Beyond 2^53 ticks, about
    // 28 years, the double may round.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ClampingAdd(_ticks, other._ticks)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ClampingSubtract(_ticks, other._ticks)); }
    // Going through the subtraction makes the negative of `Min()` equal to `Max()`, where a plain
    // minus would overflow.
    constexpr TimeSpan operator-() const { return Zero() - *this; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
        // The whole units are multiplied as integers, because a double cannot count the ticks of a century.
        const auto whole = ClampCast<std::int64_t>(count);
        // What is left after the whole units is less than one unit, so it stays precise as a
        // double. For 1.5 s it is 0.5 * 10,000,000 = 5,000,000 ticks, added to the 10,000,000 of
        // the whole second.
        const double fraction = (count - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
        return TimeSpan(ClampingMultiply(whole, ticksPerUnit)) +
               TimeSpan(ClampCast<std::int64_t>(fraction + (fraction < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _ticks = 0;
};

} // namespace Bramblewick
