#pragma once

#include "engine/core/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace Bramblewick {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time of day, in ticks of 100 ns since 0001-01-01 00:00.
///
/// Comparison and subtraction look at the ticks alone, whatever the kinds. Values saturate at `Min()` and `Max()`.
/// The present moment and the local zone come from `Clock`.
class DateTime {
public:
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// Short date and long time, for `ToString` and `ParseExact`.
    static constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}

    /// Both throw `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static constexpr DateTime FromUnixSeconds(std::int64_t seconds) {
        return UnixEpoch().AddTicks(ClampingMultiply(seconds, TimeSpan::TicksPerSecond));
    }
    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        return UnixEpoch().AddTicks(ClampingMultiply(milliseconds, TimeSpan::TicksPerMillisecond));
    }
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr DayOfWeek Weekday() const { return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    /// Whole units since 1970-01-01 00:00 on this value's own clock; convert a local value first for the true epoch
    /// time.
    constexpr std::int64_t UnixSeconds() const { return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }
    constexpr std::int64_t UnixMilliseconds() const {
        return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    }

    constexpr DateTime AddTicks(std::int64_t ticks) const { return DateTime(ClampingAdd(_ticks, ticks), _kind); }
    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// The same ticks under another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    /// The same instant in UTC. An unspecified value is taken as local.
    DateTime ToUtc() const;
    /// The same instant in the local zone. An unspecified value is taken as UTC.
    DateTime ToLocal() const;

    /// "2024-03-09T14:05:00.25" without trailing zeros in the fraction, then "Z" if UTC or the offset if local.
    std::string ToIso() const;
    /// Reads a date with an optional time and zone. "Z" gives a UTC value, an offset the same instant as a local
    /// value, neither an unspecified one.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// Fills in runs of `y`, `M`, `d`, `H`, `m`, `s` and `f` (fraction) as numbers padded to the run's length.
    /// Any other character stands for itself.
    std::string ToString(std::string_view pattern = GeneralPattern) const;
    /// The reverse of `ToString`; the result's kind is unspecified.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern = GeneralPattern);

    constexpr DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Bramblewick
