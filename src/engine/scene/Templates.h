#pragma once

#include "engine/scene/SceneObject.h"

/// Loads the object trees in `templates/<name>.json`. A template is shared and never active: `Instantiate` it.
/// A malformed file always throws `DataError`.
namespace Bramblewick::Templates {

/// None when there is no such template.
Ref<SceneObject> Find(std::string_view name);
/// Throws `DataError` when there is no such template.
Ref<SceneObject> Load(std::string_view name);

/// Makes a template from JSON text. With a name, later loads of that name give this one.
Ref<SceneObject> Parse(std::string_view json, std::string_view name = {});

} // namespace Bramblewick::Templates
