#pragma once

#include "engine/data/EnumTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/WorldGraphic.h"

namespace Bramblewick {

enum class SpritePose {
    /// Faces the camera.
    Standing,
    /// Lies on the ground with its top towards +z.
    Flat,
};

inline EnumTable DescribeEnum(SpritePose) {
    return {"Standing", "Flat"};
}

/// A picture in the world.
class WorldSprite : public WorldGraphic {
public:
    static void Describe(Fields<WorldSprite>& fields);

    /// With none, a plain colour fills `Size`.
    Bramblewick::Sprite Sprite;
    SpritePose Pose = SpritePose::Standing;
    /// The point of the picture, from 0 to 1 each way, that sits at the object's position.
    Vec2 Pivot{0.5f, 0};
    /// In world units. When zero, it is the sprite's own size times `UnitsPerPixel`.
    Vec2 Size{0, 0};
    float UnitsPerPixel = 0.01f;
    Color Tint;
    /// Mirrors it about the pivot.
    bool FlipX = false;

    bool LiesFlat() const override { return Pose == SpritePose::Flat; }
    bool IsVisible(const DrawList& list) const override;
    void Draw(DrawList& list, const WorldView& view) const override;

private:
    /// Its width is negative when mirrored.
    Rect Area() const;
};

} // namespace Bramblewick
