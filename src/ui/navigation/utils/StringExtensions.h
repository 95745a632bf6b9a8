#pragma once

#include "engine/core/Text.h"

namespace Bramblewick::Jov::Core::Utils::StringExtensions {

/// Form-encodes a text for a URL, with "%20" for a blank.
inline std::string Escape(std::string_view source) {
    return Text::Replace(Text::FormEncode(source), "+", "%20");
}

} // namespace Bramblewick::Jov::Core::Utils::StringExtensions
