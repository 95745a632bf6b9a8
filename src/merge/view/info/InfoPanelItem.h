#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Bramblewick {
class Image;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// One cell of the chain window.
class InfoPanelItem : public Component {
public:
    void SetUp(const Sprite& icon, Color colour, bool grey);
    void SetUp(const Sprite& icon) { ShowIcon(icon, false); }

    static void Describe(Fields<InfoPanelItem>& fields);

private:
    void ShowIcon(const Sprite& icon, bool grey);

    /// These take the colour.
    std::vector<Ref<Image>> images;
    Ref<Image> item;
    float greyscaleAmount = 1;
};

} // namespace Bramblewick::MergePackage
