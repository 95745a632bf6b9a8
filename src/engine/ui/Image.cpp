/*
 * Draws one sprite, the override if there is one, and tells the layout how large the image would
 * like to be. Both sprite setters share one helper, which requests a layout only on a real change.
 * Drawing combines the image's own look with the state inherited from above.
 */
#include "engine/ui/Image.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Add("mode", &Image::Mode)
        .Add("borderScale", &Image::BorderScale)
        .Add("preserveAspect", &Image::PreserveAspect)
        .Add("fill", &Image::Fill)
        .Add("fillOrigin", &Image::Origin)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Add("clockwise", &Image::Clockwise)
        .Property("greyscale", &Image::Greyscale, &Image::SetGreyscale)
        .Add("outline", &Image::OutlineWidth)
        .Add("outlineColor", &Image::OutlineColor)
        .Add("corners", &Image::Corners);
}

void Image::SetSprite(Sprite sprite) {
    ReplaceSprite(_sprite, std::move(sprite));
}

void Image::SetOverrideSprite(Sprite sprite) {
    ReplaceSprite(_overrideSprite, std::move(sprite));
}

void Image::ReplaceSprite(Sprite& slot, Sprite sprite) {
    // Setting the same sprite again costs no new layout.
    if (slot != sprite) {
        slot = std::move(sprite);
        Layout::Invalidate(*this);
    }
}

bool Image::IsSliced() const {
    // Holds for every mode but `Plain`, so a filled image with borders counts as sliced too.
    return Mode != ImageMode::Plain && ShownSprite().Border() != SliceBorder{};
}

float Image::PreferredSize(Axis axis) const {
    if (!IsSliced()) {
        return ShownSprite().Size()[axis];
    }
    const SliceBorder border = ShownSprite().Border();
    // A sliced image asks only for the room its borders take: borders of 12 and 8 at a scale of 2
    // give 40.
    return BorderScale * (axis == AxisX ? border.Left + border.Right : border.Top + border.Bottom);
}

void Image::Draw(DrawList& list, const UiState& state) const {
    // The stronger of the two greyscales wins; they do not add up. `Sliced` without borders is
    // drawn as `Plain`.
    list.AddImage(Object().LocalRect(), ShownSprite(),
                  {.Tint = state.Shade(Tint()),
                   .Greyscale = std::max(_greyscale, state.Greyscale),
                   .Mode = Mode == ImageMode::Sliced && !IsSliced() ? ImageMode::Plain : Mode,
                   .BorderScale = BorderScale,
                   .PreserveAspect = PreserveAspect,
                   .Fill = Fill,
                   .Origin = Origin,
                   .FillAmount = _fillAmount,
                   .Clockwise = Clockwise,
                   .Corners = {Corners.x, Corners.y, Corners.z, Corners.w},
                   .OutlineWidth = OutlineWidth,
                   .OutlineColor = OutlineColor});
}

} // namespace Bramblewick
