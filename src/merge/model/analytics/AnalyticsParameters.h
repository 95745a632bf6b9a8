#pragma once

#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Bramblewick::MergePackage {

using AnalyticsValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// An event without parameters passes none, not an empty map.
using AnalyticsCallback =
    std::function<void(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters)>;

} // namespace Bramblewick::MergePackage
