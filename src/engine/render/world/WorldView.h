#pragma once

#include "engine/core/Math.h"
#include "engine/render/ScreenTransform.h"

namespace Bramblewick {

class Camera;

/// How one frame's camera sees the planes that world sprites are drawn in.
class WorldView {
public:
    explicit WorldView(const Camera& camera);

    /// The object's xy plane, leant back about its foot on the ground until it faces the camera. Objects above the same
    /// line on the ground share one plane, so the parts of a figure stay together.
    ScreenTransform Standing(const Mat4& localToWorld) const;

    /// The object's xz plane.
    ScreenTransform Flat(const Mat4& localToWorld) const;

    /// How far along the view the ground below a position lies.
    float FootDepth(Vec3 position) const;

    /// Screen pixels per world unit on the ground in the middle of the view. Panning does not change it.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    Mat4 _worldToScreen;
    Vec3 _cameraUp;
    float _focalLength;
    float _pixelsPerUnit;
};

} // namespace Bramblewick
