#pragma once

#include "engine/core/DateTime.h"

#include <string>

/// The wall clock and the time zone: the machine's, until they are set for the current runtime.
/// Usable from any thread. Frame time is `Time`'s business.
namespace Bramblewick::Clock {

DateTime UtcNow();
/// The present in the local zone.
DateTime Now();
/// Time since some fixed moment. Changing the date does not move it.
TimeSpan Monotonic();

/// Local time minus UTC at the given instant, daylight saving included.
TimeSpan UtcOffset(DateTime utc);
/// Such as "Europe/Oslo"; "UTC" when the machine does not say.
std::string TimeZoneId();

/// Stops the clock at the given UTC moment. From then on only `Set` and `Advance` move it.
void Set(DateTime utc);
/// Moves the date and the monotonic time forward, stopping the clock first if it still runs.
void Advance(TimeSpan span);
/// Replaces the machine's zone by one with a fixed offset.
void SetZone(std::string id, TimeSpan utcOffset);

} // namespace Bramblewick::Clock
