#pragma once

#include "merge/model/config/ConfigAssets.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick::MergePackage {

class AssetSpriteProvider : public ISpriteProvider {
public:
    static constexpr const char* ICONS_ASSET_PATH = "Icons";

    /// Throws when the asset is missing or damaged.
    AssetSpriteProvider();

    [[nodiscard]] Sprite GetSprite(const std::string& key) const override;

private:
    std::vector<IconConfiguration> icons;
    Sprite defaultSprite;
};

} // namespace Bramblewick::MergePackage
