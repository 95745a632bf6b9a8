#pragma once

#include "engine/render/ImageStyle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Bramblewick {

/// Shows a sprite, nine-sliced when it has borders, or a plain colour when there is none.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    /// Shown in place of the sprite until it is none again.
    void SetOverrideSprite(Sprite sprite);

    const Sprite& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    /// The share that shows in the mode `Filled`.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// 0 keeps the colours, 1 is fully grey.
    float Greyscale() const { return _greyscale; }
    void SetGreyscale(float amount) { _greyscale = Clamp01(amount); }

    ImageMode Mode = ImageMode::Sliced;
    float BorderScale = 1;
    bool PreserveAspect = false;
    FillMethod Fill = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Bottom;
    bool Clockwise = true;
    /// Radii in x, y, z, w: top left, top right, bottom right, bottom left.
    Vec4 Corners{};
    /// No outline at 0.
    float OutlineWidth = 0;
    Color OutlineColor;

    float PreferredSize(Axis axis) const override;
    void Draw(DrawList& list, const UiState& state) const override;

private:
    bool IsSliced() const;
    void ReplaceSprite(Sprite& slot, Sprite sprite);

    Sprite _sprite;
    Sprite _overrideSprite;
    float _fillAmount = 1;
    float _greyscale = 0;
};

} // namespace Bramblewick
