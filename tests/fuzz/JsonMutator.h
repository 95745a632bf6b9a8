#pragma once

#include "engine/data/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Bramblewick::Fuzz {

/// None unless the text is a JSON object.
std::optional<Json> AsJsonObject(std::string_view text);

/// The document with one value replaced, removed or repeated; none unless the text is a JSON object.
/// A text that holds a JSON object itself is changed inside.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed);

} // namespace Bramblewick::Fuzz
