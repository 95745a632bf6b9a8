/*
 * Declares a cell made of an icon and a background, which its owner fills with one call after
 * creating it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Bramblewick {
class Image;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// One cell of an `InfoPanel`.
class DisplayItem : public Component {
public:
    void Initialise(Sprite spriteToShow, Sprite backgroundSprite, bool greyOut);

    static void Describe(Fields<DisplayItem>& fields);

private:
    Ref<Image> itemImage;
    Ref<Image> backgroundImage;
    // Strength used when the icon is greyed; otherwise the icon gets 0.
    float greyscaleAmount = 1;
};

} // namespace Bramblewick::MergePackage
