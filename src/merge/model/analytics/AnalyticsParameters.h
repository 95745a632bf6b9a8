#pragma once

#include "engine/core/OrderedMap.h"
#include "telemetry/services/wrappers/ParameterWrapper.h"

#include <functional>
#include <optional>
#include <string>

namespace Bramblewick::MergePackage {

using AnalyticsParameters = OrderedMap<std::string, FirebaseWrapper::ParameterValue>;

/// An event without parameters passes none, not an empty map.
using AnalyticsCallback =
    std::function<void(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters)>;

} // namespace Bramblewick::MergePackage
