#pragma once

#include "helpcenter/localisation/Localisation.h"

namespace Bramblewick::JovCenterTool::Localisation {

/// Reads one language's XML: each child of the root with a "name" is a text, and the first of a name wins. "{BR}" and
/// the backslash escapes of regular expressions are resolved. Throws `DataError` for malformed XML or a bad escape.
Lookup ParseTextFile(std::string_view xml);

} // namespace Bramblewick::JovCenterTool::Localisation
