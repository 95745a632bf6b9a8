/*
 * Computes positions, rectangles and world matrices for a tree of objects. Setters store a value
 * and, where it has changed, lead to MarkMoved for the pose or to RefreshRect for what shapes the
 * rectangle. Matrices are lazy: MarkMoved only flags this object and those below it, and
 * RefreshMatrix does the work when one is asked for. Rectangles are eager: RefreshRect passes a
 * change down the tree at once and notifies components.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtx/euler_angles.hpp>

namespace Bramblewick {
namespace {

float DivideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

// A rectangle that is not a number would count as changed for ever.
Vec2 Finite(Vec2 value) {
    return {std::isfinite(value.x) ? value.x : 0, std::isfinite(value.y) ? value.y : 0};
}

} // namespace

Vec3 Transform::LocalPosition() const {
    return _anchoredPosition + Vec3(AnchorPoint(), 0);
}

void Transform::SetLocalPosition(Vec3 position) {
    SetAnchoredPosition3(position - Vec3(AnchorPoint(), 0));
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) {
        MarkMoved();
    }
}

void Transform::SetLocalAngles(Vec3 degrees) {
    if (std::exchange(_angles, degrees) != degrees) {
        MarkMoved();
    }
}

Quat Transform::LocalRotation() const {
    const Vec3 radians = glm::radians(_angles);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

void Transform::SetLocalRotation(Quat rotation) {
    Vec3 radians{};
    // The order YXZ has to match the product in LocalRotation. The angles can differ from those
    // once set: 370 about z comes back as about 10.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    SetLocalAngles(glm::degrees(radians));
}

void Transform::SetWorldPosition(Vec3 position) {
    SetLocalPosition(ParentTransform() ? ParentTransform()->WorldToLocal(position) : position);
}

Quat Transform::WorldRotation() const {
    return ParentTransform() ? ParentTransform()->WorldRotation() * LocalRotation() : LocalRotation();
}

void Transform::SetWorldRotation(Quat rotation) {
    SetLocalRotation(ParentTransform() ? glm::inverse(ParentTransform()->WorldRotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    return ParentTransform() ? ParentTransform()->WorldScale() * _scale : _scale;
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
    // Undoes each level from the root down: position, then rotation, then scale. With position 10
    // and scale 2, a point at 16 becomes (16 - 10) / 2 = 3. A scale of 0 would leave the world
    // matrix without an inverse, so it is not used here.
    Vec3 local = (ParentTransform() ? ParentTransform()->WorldToLocal(point) : point) - LocalPosition();
    if (_angles != Vec3()) {
        local = glm::inverse(LocalRotation()) * local;
    }
    return {DivideOrZero(local.x, _scale.x), DivideOrZero(local.y, _scale.y), DivideOrZero(local.z, _scale.z)};
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    if (min != _anchorMin || max != _anchorMax) {
        _anchorMin = min;
        _anchorMax = max;
        RefreshRect();
    }
}

void Transform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) {
        RefreshRect();
    }
}

void Transform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) {
        RefreshRect();
    }
}

void Transform::SetAnchoredPosition3(Vec3 position) {
    if (std::exchange(_anchoredPosition, position) != position) {
        MarkMoved();
    }
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    // The reverse of OffsetMin and OffsetMax. With pivot 0.5, a min of 10 and a max of -30 give
    // the position 10 + -40 * 0.5 = -10 and the size delta -40.
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void Transform::Stretch(Vec4 margins) {
    SetAnchors({0, 0}, {1, 1});
    // Margins of 10, 20, 30 and 40 in a parent of 200 by 100 give the offsets (10, 40) and (-30,
    // -20), which leaves 160 by 40.
    SetOffsets({margins.x, margins.w}, {-margins.z, -margins.y});
}

void Transform::SetSize(Vec2 size) {
    // A span of 200 and a size of 150 give a delta of -50. Only the delta is stored, so the size
    // still follows the parent later.
    SetSizeDelta(size - AnchorSpan());
}

void Transform::SetWidth(float width) {
    SetSizeDelta({width - AnchorSpan().x, _sizeDelta.y});
}

void Transform::SetHeight(float height) {
    SetSizeDelta({_sizeDelta.x, height - AnchorSpan().y});
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    const Vec2 min = _rect.Min;
    const Vec2 max = _rect.Max();
    return {LocalToWorld({min, 0}), LocalToWorld({min.x, max.y, 0}), LocalToWorld({max, 0}),
            LocalToWorld({max.x, min.y, 0})};
}

void Transform::CopyPose(const Transform& other) {
    _anchoredPosition = other._anchoredPosition;
    _scale = other._scale;
    _angles = other._angles;
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    // One refresh after all the fields, so that hooks do not see a half-copied pose.
    RefreshRect();
}

SceneObject& Transform::Self() {
    return static_cast<SceneObject&>(*this);
}

const Transform* Transform::ParentTransform() const {
    return static_cast<const SceneObject&>(*this).ParentPointer();
}

Rect Transform::ParentRect() const {
    return ParentTransform() ? ParentTransform()->_rect : Rect();
}

Vec2 Transform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // In a parent that starts at (-100, -50) and measures 200 by 100, both anchors at (1, 1) give
    // (100, 50), whatever the pivot.
    return parent.Min + parent.Size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

const Mat4& Transform::RefreshMatrix() const {
    Mat4 local = _angles == Vec3() ? Mat4(1) : glm::mat4_cast(LocalRotation());
    local[0] *= _scale.x;
    local[1] *= _scale.y;
    local[2] *= _scale.z;
    local[3] = Vec4(LocalPosition(), 1);
    _worldMatrix = ParentTransform() ? ParentTransform()->WorldMatrix() * local : local;
    _moved = false;
    return _worldMatrix;
}

// Refreshing a matrix refreshes those above it first, so everything below a marked object is marked already.
void Transform::MarkMoved() {
    if (!std::exchange(_moved, true)) {
        for (const auto& child : Self().Children()) {
            child->MarkMoved();
        }
    }
}

void Transform::RefreshRect() {
    // Comes before the early return, because the anchor point can change while the rectangle stays
    // the same.
    MarkMoved();
    const Vec2 size = Finite(AnchorSpan() + _sizeDelta);
    const Rect rect{Finite(-size * _pivot), size};
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    const auto& children = Self().Children();
    for (size_t index = 0; index < children.size();) {
        // The pointer is only compared once the child's hooks have run, since they may have
        // removed it.
        SceneObject* child = children[index].get();
        child->RefreshRect();
        // When a hook has shifted the children, the walk starts over. Those that are done already stay silent.
        index = index < children.size() && children[index].get() == child ? index + 1 : 0;
    }
    // Comes after the children, so that a hook here finds their rectangles already fitted.
    Self().Notify(&Component::OnRectChanged);
    if (SceneObject* parent = Self().ParentPointer()) {
        parent->Notify(&Component::OnChildResized);
    }
}

} // namespace Bramblewick
