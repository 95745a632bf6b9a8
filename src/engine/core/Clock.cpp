/*
 * Answers questions about the date, the monotonic time and the zone from two optional overrides,
 * or from the machine while they are empty. One mutex guards both; it is not recursive, so code
 * that holds it must not call a function here that locks. The setters first request the `Override`
 * service, whose destructor empties both again.
 */
#include "engine/core/Clock.h"

#include "engine/core/Runtime.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace Bramblewick::Clock {
namespace {

struct StoppedTime {
    DateTime Utc;
    TimeSpan Monotonic;
};

struct FixedZone {
    std::string Id;
    TimeSpan UtcOffset;
};

// Not kept in a service, because the local server's threads read the clock with or without a runtime.
std::mutex mutex;
std::optional<StoppedTime> stopped;
std::optional<FixedZone> zone;

/// Gives the clock back to the machine when the runtime that set it ends.
struct Override {
    ~Override() {
        const std::scoped_lock lock(mutex);
        stopped.reset();
        zone.reset();
    }
};

template <class SystemClock>
TimeSpan SinceEpoch() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return TimeSpan(std::chrono::duration_cast<Ticks>(SystemClock::now().time_since_epoch()).count());
}

DateTime MachineUtc() {
    return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

// The caller must hold the mutex. Only the call that stops the clock reads the machine; later ones
// return the same frozen pair, to be changed in place.
StoppedTime& Stop() {
    if (!stopped) {
        stopped = {MachineUtc(), SinceEpoch<std::chrono::steady_clock>()};
    }
    return *stopped;
}

std::string MachineZoneId() {
    const char* chosen = std::getenv("TZ");
    std::error_code ignored;
    // A link that cannot be read gives an empty path, which ends as "UTC" below.
    std::string name = chosen ? chosen : std::filesystem::read_symlink("/etc/localtime", ignored).string();
    constexpr std::string_view Database = "zoneinfo/";
    // "/usr/share/zoneinfo/Europe/Oslo" becomes "Europe/Oslo".
    if (const std::size_t at = name.find(Database); at != std::string::npos) {
        name.erase(0, at + Database.size());
    }
    if (name.starts_with(':')) {
        name.erase(0, 1);
    }
    // A slash still in front means a path outside the zone database, which names no zone.
    return name.empty() || name.starts_with('/') ? "UTC" : name;
}

} // namespace

DateTime UtcNow() {
    const std::scoped_lock lock(mutex);
    return stopped ? stopped->Utc : MachineUtc();
}

DateTime Now() {
    // `UtcNow` has released the mutex by the time `ToLocal` calls `UtcOffset`, which locks it
    // again.
    return UtcNow().ToLocal();
}

TimeSpan Monotonic() {
    const std::scoped_lock lock(mutex);
    return stopped ? stopped->Monotonic : SinceEpoch<std::chrono::steady_clock>();
}

TimeSpan UtcOffset(DateTime utc) {
    const std::scoped_lock lock(mutex);
    if (zone) {
        return zone->UtcOffset;
    }
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Historic zones have offsets with seconds, which an ISO text could not carry.
    return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

std::string TimeZoneId() {
    const std::scoped_lock lock(mutex);
    return zone ? zone->Id : MachineZoneId();
}

void Set(DateTime utc) {
    // Comes before the lock because `~Override` takes the same mutex.
    Service<Override>();
    const std::scoped_lock lock(mutex);
    // Only the date jumps; the monotonic reading stays where the clock stopped.
    Stop().Utc = utc.WithKind(DateTimeKind::Utc);
}

void Advance(TimeSpan span) {
    Service<Override>();
    const std::scoped_lock lock(mutex);
    StoppedTime& time = Stop();
    time.Utc += span;
    time.Monotonic += span;
}

void SetZone(std::string id, TimeSpan utcOffset) {
    Service<Override>();
    const std::scoped_lock lock(mutex);
    zone = {std::move(id), utcOffset};
}

} // namespace Bramblewick::Clock
