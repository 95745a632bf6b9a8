#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Bramblewick {

class SceneObject;

/// The pose and the rectangle of a `SceneObject`. The origin is bottom left, y points up, and angles are in degrees,
/// anticlockwise. Under a screen canvas, world positions are pixels.
///
/// The anchors are fractions of the parent's rectangle, and the size is the span between them plus the size delta.
/// The pivot is the point of the rectangle that sits at the object's position. Outside the UI rectangles have no size,
/// and the anchored position is simply the local one.
class Transform {
public:
    [[nodiscard]] Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    [[nodiscard]] Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    /// Applied about z, then x, then y.
    [[nodiscard]] Vec3 LocalAngles() const { return _angles; }
    void SetLocalAngles(Vec3 degrees);
    /// The angle about z alone.
    [[nodiscard]] float Angle() const { return _angles.z; }
    void SetAngle(float degrees) { SetLocalAngles({_angles.x, _angles.y, degrees}); }
    [[nodiscard]] Quat LocalRotation() const;
    void SetLocalRotation(Quat rotation);

    [[nodiscard]] Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(Vec3 position);
    [[nodiscard]] Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    /// The product of the scales up to the root.
    [[nodiscard]] Vec3 WorldScale() const;

    /// From local to world space; cached until this object or one above it moves.
    [[nodiscard]] const Mat4& WorldMatrix() const { return _moved ? RefreshMatrix() : _worldMatrix; }
    [[nodiscard]] Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    /// An axis that is scaled to nothing gives 0.
    [[nodiscard]] Vec3 WorldToLocal(Vec3 point) const;

    [[nodiscard]] Vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    [[nodiscard]] Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    [[nodiscard]] Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { SetAnchoredPosition3({position, _anchoredPosition.z}); }
    [[nodiscard]] Vec3 AnchoredPosition3() const { return _anchoredPosition; }
    void SetAnchoredPosition3(Vec3 position);

    /// The bottom left and top right corners, each measured from its anchor.
    [[nodiscard]] Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less the margins: left, top, right, bottom.
    void Stretch(Vec4 margins = {});

    /// In local space, where the pivot is the origin.
    [[nodiscard]] const Rect& LocalRect() const { return _rect; }
    [[nodiscard]] Vec2 Size() const { return _rect.Size; }
    /// These choose the size delta that gives the size with the current anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;

    /// Takes over all local values.
    void CopyPose(const Transform& other);

private:
    // `SceneObject` is the only subclass; it supplies the hierarchy.
    friend class SceneObject;
    Transform() = default;
    ~Transform() = default;

    [[nodiscard]] SceneObject& Self();
    [[nodiscard]] const Transform* ParentTransform() const;
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vec2 AnchorSpan() const { return ParentRect().Size * (_anchorMax - _anchorMin); }
    [[nodiscard]] Vec2 AnchorPoint() const;
    const Mat4& RefreshMatrix() const;
    void MarkMoved();
    void RefreshRect();

    Vec3 _anchoredPosition{};
    Vec3 _scale{1};
    Vec3 _angles{};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{};
    Rect _rect;
    mutable Mat4 _worldMatrix{1};
    mutable bool _moved = true;
};

} // namespace Bramblewick
