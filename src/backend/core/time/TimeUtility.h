#pragma once

#include "engine/core/DateTime.h"

/// A clock that the player cannot move: the timestamp of the stored settings plus the time since this clock's first
/// use. The stopwatch is not restarted when newer settings arrive.
namespace Bramblewick::TimeUtility {

/// Since the first call of any function here.
std::int64_t GetCurrentGlobalMilliseconds();
DateTime GetCurrentServerTime();
/// The server time on the local wall clock, of unspecified kind.
DateTime GetCurrentLocalTime();

/// Takes the ticks as UTC.
DateTime GetLocalTimeFromTicks(std::int64_t timestampInTicks);
/// Rounds down to a multiple of `roundTicks`. Throws `std::invalid_argument` unless that is positive.
DateTime Trim(DateTime date, std::int64_t roundTicks);
/// "3 days", "47h 30m", "1m 30s" or "42s".
std::string Format(TimeSpan span);

} // namespace Bramblewick::TimeUtility
