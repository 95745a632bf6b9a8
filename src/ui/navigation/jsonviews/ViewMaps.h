#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "ui/navigation/utils/AssetMap.h"

namespace Bramblewick::Jov::Core::JsonViews {

/// From the names of view types to their templates.
class ViewTemplateMap : public Utils::AssetMap<std::string, Ref<SceneObject>> {};

class ViewSpriteMap : public Utils::AssetMap<std::string, Sprite> {};

} // namespace Bramblewick::Jov::Core::JsonViews
