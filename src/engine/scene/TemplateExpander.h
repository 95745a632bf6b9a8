#pragma once

#include "engine/data/Json.h"

namespace Bramblewick {

/// The asset file that holds a template.
std::string TemplatePath(std::string_view name);

/// Gives an object's JSON with every "template" in it replaced by that template's contents. What stands beside
/// "template" is laid over them: members replace, "components" merge by type, "children" by name, and "overrides"
/// does the same for the descendants at its paths. Throws `DataError`.
Json ExpandTemplates(const Json& object);

} // namespace Bramblewick
