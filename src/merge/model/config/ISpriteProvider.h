#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Bramblewick::MergePackage {

class ISpriteProvider {
public:
    virtual ~ISpriteProvider() = default;

    /// The first icon with exactly this name, or else the default sprite.
    [[nodiscard]] virtual Sprite GetSprite(const std::string& key) const = 0;
};

} // namespace Bramblewick::MergePackage
