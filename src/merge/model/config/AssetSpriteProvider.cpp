/*
 * Looks up icon sprites by name in a list taken from one asset at construction.
 */
#include "merge/model/config/AssetSpriteProvider.h"

#include "engine/data/Assets.h"

namespace Bramblewick::MergePackage {

AssetSpriteProvider::AssetSpriteProvider() {
    const auto asset = Assets::Load<Configuration::Assets::IconsAsset>(ICONS_ASSET_PATH);
    icons = asset->IconsConfig;
    defaultSprite = asset->defaultSprite;
}

Sprite AssetSpriteProvider::GetSprite(const std::string& key) const {
    const auto found = std::ranges::find(icons, key, &IconConfiguration::iconName);
    // An unknown name gives the default sprite instead of an error. When a name occurs twice, the
    // first entry wins.
    return found == icons.end() ? defaultSprite : found->iconSprite;
}

} // namespace Bramblewick::MergePackage
