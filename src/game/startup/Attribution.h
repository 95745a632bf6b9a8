#pragma once

#include <string>

/// Install attribution, as both forms of the start-up gate set it up.
namespace Bramblewick::Attribution {

/// The configured token. An empty one is logged as an error.
std::string GetAppToken(const std::string& androidToken);
/// Starts in the sandbox in a development build. False, with nothing started, for a blank token.
bool Start(const std::string& appToken);

} // namespace Bramblewick::Attribution
