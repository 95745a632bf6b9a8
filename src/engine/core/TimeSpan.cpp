/*
 * Writes a `TimeSpan` as text, with one sign in front. The sign is read from the ticks and the
 * parts are made positive one by one, because the ticks of `Min()` have no positive counterpart.
 */
#include "engine/core/TimeSpan.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Bramblewick {

std::string TimeSpan::ToString() const {
    std::string text = _ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += fmt::format("{}.", std::abs(Days()));
    }
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = _ticks % TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", std::abs(fraction));
    }
    return text;
}

} // namespace Bramblewick
