#pragma once

#include <string>
#include <string_view>

/// Makes the JSON text of a request or an answer fit for the log. The text need not be well formed.
namespace Bramblewick::TessaroConnector::BodyLog {

/// Hides the texts of "password", "session", "ticket" and every token member, at any depth.
std::string MaskSecrets(std::string json);
/// Turns backslash escapes into the characters that they stand for.
std::string ResolveEscapes(std::string_view json);

} // namespace Bramblewick::TessaroConnector::BodyLog
