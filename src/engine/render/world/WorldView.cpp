/*
 * Takes what one frame needs from the camera and builds from it the screen planes for standing and
 * flat graphics. It holds copies, so a camera moved later needs a new view.
 */
#include "engine/render/world/WorldView.h"

#include "engine/render/world/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

namespace {

/// A camera that looks at the horizon is taken to look at the ground a few times its height away.
float DistanceToGround(const Camera& camera) {
    const Vec3 forward = camera.Object().WorldRotation() * Vec3(0, 0, 1);
    // At height 10 and a forward y of -0.5 this gives 20; a level view uses 0.25 and gives 40.
    return std::max(std::abs(camera.Object().WorldPosition().y) / std::max(-forward.y, 0.25f), 1.0f);
}

} // namespace

// The last value reads the focal length, so that member must stay declared before it.
WorldView::WorldView(const Camera& camera)
    : _worldToScreen(camera.WorldToScreenMatrix()),
      _cameraUp(camera.Object().WorldRotation() * Vec3(0, 1, 0)),
      _focalLength(camera.FocalLength()),
      _pixelsPerUnit(_focalLength / DistanceToGround(camera)) {}

ScreenTransform WorldView::Standing(const Mat4& localToWorld) const {
    const Vec3 position = localToWorld[3];
    // The camera's up is at right angles to its view, so height moves the point on the screen
    // without changing its depth. The axes below have no depth either, which gives the whole plane
    // the depth of its foot, as FootDepth reports it.
    const Vec3 leant = Vec3(position.x, 0, position.z) + _cameraUp * position.y;
    return {{Vec2(localToWorld[0]) * _focalLength, 0},
            {Vec2(localToWorld[1]) * _focalLength, 0},
            _worldToScreen * Vec4(leant, 1)};
}

ScreenTransform WorldView::Flat(const Mat4& localToWorld) const {
    return {_worldToScreen * localToWorld[0], _worldToScreen * localToWorld[2], _worldToScreen * localToWorld[3]};
}

float WorldView::FootDepth(Vec3 position) const {
    return (_worldToScreen * Vec4(position.x, 0, position.z, 1)).z;
}

} // namespace Bramblewick
