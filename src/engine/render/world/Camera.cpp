/*
 * Turns an object's position and rotation plus a field of view into a pinhole projection in
 * pixels. WorldToScreenMatrix holds the whole mapping; WorldToScreen divides its result by depth,
 * and Project leaves that division undone. Enabling and disabling keep the shared World list that
 * Main reads.
 */
#include "engine/render/world/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/render/Screen.h"
#include "engine/render/world/World.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::_fieldOfView).Add("background", &Camera::_background);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Service<World>().Cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 point = WorldToScreenMatrix() * Vec4(world, 1);
    // A point level with the camera has no place on the screen, so it gives zeros rather than a
    // division by zero.
    return point.z == 0 ? Vec3{} : Vec3(Vec2(point) / point.z, point.z);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 inView(pixel - Screen::Size() / 2.0f, FocalLength());
    return {Object().WorldPosition(), glm::normalize(Object().WorldRotation() * inView)};
}

ScreenTransform Camera::Project(const Mat4& localToWorld) const {
    const Mat4 matrix = WorldToScreenMatrix() * localToWorld;
    // Column 2 is left out because local z is 0 all over the plane.
    return {matrix[0], matrix[1], matrix[3]};
}

Mat4 Camera::WorldToScreenMatrix() const {
    const float focalLength = FocalLength();
    const glm::mat3 lens({focalLength, 0, 0}, {0, focalLength, 0}, {Screen::Size() / 2.0f, 1});
    const glm::mat3 turned = lens * glm::mat3_cast(glm::inverse(Object().WorldRotation()));
    Mat4 matrix(turned);
    matrix[3] = Vec4(turned * -Object().WorldPosition(), 1);
    return matrix;
}

float Camera::FocalLength() const {
    // The clamp keeps the tangent finite and above zero. At 40 degrees and 1080 pixels of height
    // this is 540 / tan(20°), about 1484.
    return Screen::Size().y / 2 / std::tan(glm::radians(std::clamp(_fieldOfView, 1.0f, 179.0f)) / 2);
}

void Camera::OnEnabled() {
    Service<World>().Cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Service<World>().Cameras, this);
}

} // namespace Bramblewick
