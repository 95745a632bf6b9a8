#pragma once

#include "engine/data/Asset.h"
#include "engine/data/Fields.h"

namespace Bramblewick::JovCenterTool {

/// Gives a resource name to an installed typeface.
struct FontAsset : Asset {
    /// Empty for the game's own.
    std::string Family;
    bool Bold = false;

    static void Describe(Fields<FontAsset>& fields) {
        fields.Add("Family", &FontAsset::Family).Add("Bold", &FontAsset::Bold);
    }
};

using FontPtr = std::shared_ptr<FontAsset>;

} // namespace Bramblewick::JovCenterTool
