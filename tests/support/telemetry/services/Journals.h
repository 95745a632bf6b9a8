#pragma once

#include <string>
#include <vector>

namespace Bramblewick::Telemetry {

/// What a local service ("analytics", "crash-reports", "messaging" or "attribution") has on disk, a line for each call:
/// its name and its details, such as `SetUserId 42` or `LogEvent merge {"level":"3"}`.
std::vector<std::string> CallsIn(std::string_view journal);

} // namespace Bramblewick::Telemetry
