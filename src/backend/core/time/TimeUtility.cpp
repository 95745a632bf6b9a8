/*
 * Derives the server's time from the settings' timestamp plus the elapsed time of one shared
 * stopwatch, so the date set on the device plays no part in it. The public functions, even those
 * that need no elapsed time, reach `GlobalStopwatch`, so whichever runs first starts it. The rest
 * converts to local time, rounds dates down and formats spans.
 */
#include "backend/core/time/TimeUtility.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"

namespace Bramblewick::TimeUtility {
namespace {

struct RunningStopwatch : Stopwatch {
    RunningStopwatch() {
        Log::Info("Stopwatch Frequency is: {0}", TimeSpan::TicksPerSecond);
        Start();
    }
};

/// The first call starts it.
const Stopwatch& GlobalStopwatch() {
    return Service<RunningStopwatch>();
}

std::int64_t ServerMilliseconds() {
    const Ref<FernholdApi::CommonMethods> settings =
        FernholdApi::Fernhold::Instance()->Get<FernholdApi::CommonMethods>().get();
    // A timestamp of 1,000,000 and 2,500 ms on the stopwatch give 1,002,500.
    return ClampingAdd(settings->Timestamp(), GetCurrentGlobalMilliseconds());
}

DateTime TimestampInMilliSeconds(std::int64_t timestamp) {
    return DateTime::FromUnixMilliseconds(timestamp);
}

TimeSpan GetLocalOffset(DateTime dateTime) {
    return Clock::UtcOffset(dateTime);
}

DateTime TimestampInMilliSecondsLocalTime(std::int64_t timestamp) {
    const DateTime utc = TimestampInMilliSeconds(timestamp);
    // The offset is looked up for the moment being converted, not for now. The sum is no longer
    // UTC, hence the change of kind.
    return (utc + GetLocalOffset(utc)).WithKind(DateTimeKind::Unspecified);
}

} // namespace

std::int64_t GetCurrentGlobalMilliseconds() {
    return GlobalStopwatch().ElapsedMilliseconds();
}

DateTime GetCurrentServerTime() {
    return TimestampInMilliSeconds(ServerMilliseconds());
}

DateTime GetCurrentLocalTime() {
    return TimestampInMilliSecondsLocalTime(ServerMilliseconds());
}

DateTime GetLocalTimeFromTicks(std::int64_t timestampInTicks) {
    // Called only to start the stopwatch; its result is not used.
    GlobalStopwatch();
    return DateTime(timestampInTicks, DateTimeKind::Utc).ToLocal();
}

DateTime Trim(DateTime date, std::int64_t roundTicks) {
    GlobalStopwatch();
    if (roundTicks <= 0) {
        throw std::invalid_argument("a date can only be trimmed to a positive number of ticks");
    }
    // With `roundTicks` 100, a date of 1,234 ticks loses 34 and becomes 1,200.
    return date.AddTicks(-(date.Ticks() % roundTicks));
}

std::string Format(TimeSpan span) {
    GlobalStopwatch();
    // The comparisons are strict, so exactly 2 days reads "48h 0m" and exactly an hour "60m 0s".
    // Below, the leading number is a total, since the hours component alone would start again at
    // each full day.
    if (span > TimeSpan::FromDays(2)) {
        return fmt::format("{0} days", span.Days());
    }
    if (span > TimeSpan::FromHours(1)) {
        return fmt::format("{0}h {1}m", span.Ticks() / TimeSpan::TicksPerHour, span.Minutes());
    }
    if (span > TimeSpan::FromMinutes(1)) {
        return fmt::format("{0}m {1}s", span.Ticks() / TimeSpan::TicksPerMinute, span.Seconds());
    }
    return fmt::format("{0}s", span.Ticks() / TimeSpan::TicksPerSecond);
}

} // namespace Bramblewick::TimeUtility
