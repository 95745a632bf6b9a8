#pragma once

#include "engine/core/Math.h"
#include "engine/render/ScreenTransform.h"
#include "engine/scene/Component.h"

namespace Bramblewick {

struct Ray {
    Vec3 Origin;
    /// Of length 1.
    Vec3 Direction;
};

/// A perspective camera that fills the screen. It looks along its object's +z, with +x to the right and +y up, so a
/// positive rotation about x tilts it down towards the ground.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The camera that the world is drawn through: the one enabled last. None when no camera is enabled.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// Shows wherever nothing is drawn.
    Color Background() const { return _background; }

    /// Screen pixels in x and y; z is the distance along the view, negative behind the camera.
    Vec3 WorldToScreen(Vec3 world) const;

    Ray ScreenToRay(Vec2 pixel) const;

    /// Maps the local xy plane of an object in the world to the screen.
    ScreenTransform Project(const Mat4& localToWorld) const;

    /// Takes a world position to homogeneous pixels in x, y and z, where z is the distance along the view.
    Mat4 WorldToScreenMatrix() const;

    /// How many pixels one unit covers at a distance of one unit.
    float FocalLength() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _fieldOfView = 40;
    Color _background{0, 0, 0, 1};
};

} // namespace Bramblewick
