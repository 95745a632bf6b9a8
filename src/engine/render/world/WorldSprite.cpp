/*
 * Draws one quad, textured or plain, in the plane that World has set on the list. Area works out
 * the quad for both the visibility test and the drawing, so the two agree on size, pivot and
 * mirroring.
 */
#include "engine/render/world/WorldSprite.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteImage.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void WorldSprite::Describe(Fields<WorldSprite>& fields) {
    fields.Inherit<WorldGraphic>()
        .Add("sprite", &WorldSprite::Sprite)
        .Add("pose", &WorldSprite::Pose)
        .Add("pivot", &WorldSprite::Pivot)
        .Add("size", &WorldSprite::Size)
        .Add("unitsPerPixel", &WorldSprite::UnitsPerPixel)
        .Add("tint", &WorldSprite::Tint)
        .Add("flipX", &WorldSprite::FlipX);
}

bool WorldSprite::IsVisible(const DrawList& list) const {
    const Rect area = Area();
    return Tint.A > 0 && area.Size != Vec2{} && list.IsVisible(area);
}

void WorldSprite::Draw(DrawList& list, const WorldView& view) const {
    const Rect area = Area();
    Paint paint{.Source = Sprite.Image(), .Tint = Tint};
    if (Sprite) {
        // The sprite's own distance is left out, so that panning never asks for another resolution.
        const Mat4& matrix = Object().WorldMatrix();
        // World units per sprite pixel, with the object's scale; a flat sprite's height runs along
        // the z column. At 0.01 units per pixel and no scaling, both parts are 0.01. The square
        // root below averages them, and the absolute value allows for a mirrored width.
        const Vec2 stretch =
            area.Size / Sprite.Size() * Vec2(glm::length(matrix[0]), glm::length(matrix[LiesFlat() ? 2 : 1]));
        paint.Scale = view.PixelsPerUnit() * std::sqrt(std::abs(stretch.x * stretch.y));
    }
    list.AddQuad(area, paint);
}

Rect WorldSprite::Area() const {
    const Vec2 size = (Size == Vec2{} ? Sprite.Size() * UnitsPerPixel : Size) * Vec2(FlipX ? -1 : 1, 1);
    // Puts the pivot at 0 either way. Width 2 and pivot 0.25 span -0.5 to 1.5, or 0.5 to -1.5 when
    // mirrored.
    return {-size * Pivot, size};
}

} // namespace Bramblewick
