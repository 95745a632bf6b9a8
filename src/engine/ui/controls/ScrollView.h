#pragma once

#include "engine/ui/controls/Scrollbar.h"

namespace Bramblewick {

/// Moves its content, a descendant, under drags and the wheel, with a glide and springy ends. Its whole rectangle takes
/// pointers. It does not clip: put a `RectMask` on it or on its viewport.
class ScrollView : public UiElement, public IPressHandler, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    bool Horizontal = false;
    bool Vertical = true;
    /// Whether the content glides on after a drag.
    bool Inertia = true;
    /// Whether the content can be pulled past its ends.
    bool Elastic = true;
    /// Canvas units per notch of the wheel. At 0 the wheel passes on to the parents.
    float ScrollSensitivity = 160;

    const Ref<SceneObject>& Content() const { return _content; }
    const Ref<Scrollbar>& HorizontalScrollbar() const { return _horizontalScrollbar; }
    const Ref<Scrollbar>& VerticalScrollbar() const { return _verticalScrollbar; }

    /// The view that gets the drags that run across this one's direction. Without one, the nearest view above does.
    void SetOuterView(Ref<ScrollView> outer) { _outerView = std::move(outer); }

    /// 0 shows the left or bottom end and 1 the right or top end. Content that fits is at the left (0) and the top (1).
    /// These do any layout that is due first. Setting moves the content at once and stops the glide.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetPosition(AxisX, position); }
    void SetVerticalPosition(float position) { SetPosition(AxisY, position); }

    /// Moving the content from outside does this too.
    void StopMovement();

    bool IsHit(Vec2 local) const override;
    void OnPointerDown(const PointerEvent& event) override;
    Ref<SceneObject> HandOverDrag(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    /// The anchored positions between which the content covers the view, along one axis.
    struct Travel {
        float Low;
        float High;
        float ViewSize;

        float Length() const { return High - Low; }
        float Clamp(float position) const { return std::clamp(position, Low, High); }
    };

    bool Scrolls(Axis axis) const { return axis == AxisX ? Horizontal : Vertical; }
    Travel TravelAlong(Axis axis) const;
    float PositionAlong(Axis axis) const;
    void SetPosition(Axis axis, float position);
    void MoveContent(Axis axis, float position);
    Vec2 ToContentSpace(Vec2 pixel) const;
    void TrackDragVelocity(float seconds);
    void Coast(Axis axis, float seconds);
    void UpdateScrollbar(Axis axis, const Ref<Scrollbar>& scrollbar) const;

    Ref<SceneObject> _content;
    /// The view's own object when none.
    Ref<SceneObject> _viewport;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;
    Ref<ScrollView> _outerView;

    std::optional<int> _draggingPointer;
    /// From the pointer to the content's anchored position.
    Vec2 _grip{};
    Vec2 _velocity{};
    Vec2 _wheelTravel{};
    /// Where the content was at the end of the last frame's scrolling.
    Vec2 _lastPosition{};
};

} // namespace Bramblewick
