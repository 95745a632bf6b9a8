#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace Bramblewick::FernholdApi::UriExtensions {

/// The query's parameters, not decoded. The values of a repeated key are joined with ",".
OrderedMap<std::string, std::string> GetQueryParameters(std::string_view uri);

} // namespace Bramblewick::FernholdApi::UriExtensions
