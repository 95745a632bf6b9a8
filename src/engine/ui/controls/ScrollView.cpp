/*
 * Moves a content object inside a viewport by drag, wheel, scrollbar or code, always through its
 * anchored position. `TravelAlong` gives the range that position may take on an axis, and the
 * movement is measured against it. Pointer handlers move the content or store wheel travel;
 * `OnLateUpdate` then either tracks the drag's speed or lets glide, wheel and spring play out, and
 * updates the scrollbars last. It and the normalized position accessors flush the layout first,
 * because the range depends on current sizes.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponent.h"

namespace Bramblewick {

namespace {

/// The share of its speed that a glide keeps after one second.
constexpr float GlideRetention = 0.135f;
/// Rates of exponential approach, per second.
constexpr float SpringRate = 12;
constexpr float OvershootBrakeRate = 30;
constexpr float WheelRate = 18;
constexpr float VelocityTrackingRate = 20;
/// Canvas units, and canvas units per second.
constexpr float RestDistance = 0.1f;
// Exponential decay never quite reaches 0, so slower glides are ended outright.
constexpr float RestSpeed = 4;
constexpr float RoundingError = 0.005f;

float Approach(float rate, float seconds) {
    // The share of the remaining distance to cover in this time. Two half steps cover as much as
    // one whole step, so movement does not depend on the frame rate. A rate of 12 over 1/60 s
    // gives about 0.18.
    return 1 - std::exp(-rate * seconds);
}

/// How far content follows a pull past its end: at first by about half, and never by more than the view's size.
float Stretch(float pull, float viewSize) {
    constexpr float Give = 0.55f;
    // In a view of 400 a pull of 40 moves the content by about 21. The size check prevents a
    // division by zero.
    return viewSize <= 0 ? 0 : std::copysign(viewSize * (1 - 1 / (std::abs(pull) * Give / viewSize + 1)), pull);
}

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::_content)
        .Add("viewport", &ScrollView::_viewport)
        .Add("horizontal", &ScrollView::Horizontal)
        .Add("vertical", &ScrollView::Vertical)
        .Add("inertia", &ScrollView::Inertia)
        .Add("elastic", &ScrollView::Elastic)
        .Add("sensitivity", &ScrollView::ScrollSensitivity)
        .Add("horizontalScrollbar", &ScrollView::_horizontalScrollbar)
        .Add("verticalScrollbar", &ScrollView::_verticalScrollbar);
}

ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
    const SceneObject& viewport = _viewport ? *_viewport : Object();
    const Rect view = viewport.LocalRect();
    const Rect content = _content->LocalRect();

    // Summed from local values, so that it holds while the view is scaled to nothing.
    float pivot = 0;
    for (const SceneObject* object = _content.Get(); object && object != &viewport; object = object->ParentPointer()) {
        pivot += object->LocalPosition()[axis];
    }
    const float scale = _content->LocalScale()[axis];
    const float start = pivot + content.Min[axis] * scale;
    // The anchored position at which the content's lower edge lies on the view's lower edge.
    // Lowering it by `excess` brings the upper edges together.
    const float high = _content->AnchoredPosition()[axis] + view.Min[axis] - start;
    const float excess = content.Size[axis] * scale - view.Size[axis];
    if (excess <= RestDistance) {
        // Content that fits has a single resting place, chosen by its pivot: with an excess of -40
        // and a pivot of 0.5 it rests 20 above `high`, in the middle.
        const float rest = high - excess * _content->Pivot()[axis];
        return {rest, rest, view.Size[axis]};
    }
    return {high - excess, high, view.Size[axis]};
}

float ScrollView::PositionAlong(Axis axis) const {
    const Travel travel = _content ? TravelAlong(axis) : Travel{};
    if (travel.Length() == 0) {
        // Without any travel there is nothing to divide by, so fixed ends are reported.
        return axis == AxisX ? 0 : 1;
    }
    const float fromStart = travel.High - _content->AnchoredPosition()[axis];
    // Positions this close to an end count as the end, so callers can compare with exactly 0 or 1.
    if (std::abs(fromStart) < RestDistance) {
        return 0;
    }
    return std::abs(fromStart - travel.Length()) < RestDistance ? 1 : fromStart / travel.Length();
}

Vec2 ScrollView::NormalizedPosition() const {
    Layout::Flush();
    return {PositionAlong(AxisX), PositionAlong(AxisY)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetPosition(AxisX, position.x);
    SetPosition(AxisY, position.y);
}

void ScrollView::SetPosition(Axis axis, float position) {
    Layout::Flush();
    // Otherwise a glide or leftover wheel travel would carry the content away from the position
    // just set.
    StopMovement();
    if (_content && Scrolls(axis)) {
        const Travel travel = TravelAlong(axis);
        // With a `High` of 0 and a length of 200, a position of 0.25 puts the content at -50.
        // Values outside 0 to 1 are not clamped here; `Coast` brings the content back.
        MoveContent(axis, travel.High - position * travel.Length());
    }
}

void ScrollView::MoveContent(Axis axis, float position) {
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] = position;
    _content->SetAnchoredPosition(anchored);
}

void ScrollView::StopMovement() {
    _velocity = {};
    _wheelTravel = {};
}

Vec2 ScrollView::ToContentSpace(Vec2 pixel) const {
    // Anchored positions are compared with pointers in the space of the content's parent, so the
    // content must have one. A pixel that cannot be converted counts as (0, 0).
    return Canvas::ScreenTransformOf(*_content->Parent()).ToLocal(pixel).value_or(Vec2(0));
}

bool ScrollView::IsHit(Vec2 local) const {
    return Object().LocalRect().Contains(local);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    StopMovement();
}

Ref<SceneObject> ScrollView::HandOverDrag(const PointerEvent& event) {
    const Vec2 distance = glm::abs(event.Position - event.PressPosition);
    // The larger distance since the press decides; a tie counts as vertical.
    const Axis direction = distance.x > distance.y ? AxisX : AxisY;
    if (Scrolls(direction)) {
        return nullptr;
    }
    // An outer view that has been set is taken without asking whether it scrolls this way. Only
    // without one are the ancestors searched, nearest first.
    if (_outerView) {
        return &_outerView->Object();
    }
    for (Ref<SceneObject> object = Object().Parent(); object; object = object->Parent()) {
        if (const auto* outer = EnabledComponent<ScrollView>(*object); outer && outer->Scrolls(direction)) {
            return object;
        }
    }
    return nullptr;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (_content) {
        StopMovement();
        _draggingPointer = event.PointerId;
        // Measured from where the pointer was before this event, so that the movement it brings is
        // not lost at the next `OnDrag`.
        _grip = _content->AnchoredPosition() - ToContentSpace(event.Position - event.Delta);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_draggingPointer != event.PointerId || !_content) {
        return;
    }
    // Worked out from the pointer each time, not added up, so a stretched content follows the
    // pointer back without drift.
    const Vec2 wanted = ToContentSpace(event.Position) + _grip;
    for (const Axis axis : {AxisX, AxisY}) {
        if (Scrolls(axis)) {
            const Travel travel = TravelAlong(axis);
            const float inside = travel.Clamp(wanted[axis]);
            MoveContent(axis, inside + (Elastic ? Stretch(wanted[axis] - inside, travel.ViewSize) : 0));
        }
    }
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    // Other pointers cannot end the drag. The tracked velocity stays, for `Coast` to glide on.
    if (_draggingPointer == event.PointerId) {
        _draggingPointer.reset();
    }
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    if (ScrollSensitivity == 0) {
        return false;
    }
    // A view that only scrolls sideways takes both wheel directions for its x axis, so a plain
    // wheel works there too.
    const Vec2 notches = Vertical ? -event.Wheel : Vec2(event.Wheel.y - event.Wheel.x, 0);
    _velocity = {};
    // Only stored here; `Coast` spends it over the next frames, and quick notches add up.
    _wheelTravel += notches * ScrollSensitivity;
    return true;
}

void ScrollView::OnEnabled() {
    if (_horizontalScrollbar) {
        _horizontalScrollbar->OnMoved.Add(this, &ScrollView::SetHorizontalPosition);
    }
    if (_verticalScrollbar) {
        _verticalScrollbar->OnMoved.Add(this, &ScrollView::SetVerticalPosition);
    }
}

void ScrollView::OnDisabled() {
    if (_horizontalScrollbar) {
        _horizontalScrollbar->OnMoved.Remove(this, &ScrollView::SetHorizontalPosition);
    }
    if (_verticalScrollbar) {
        _verticalScrollbar->OnMoved.Remove(this, &ScrollView::SetVerticalPosition);
    }
    // The drag and any movement are dropped, so that enabling the view again does not resume them.
    _draggingPointer.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    Layout::Flush();
    if (!_content) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    if (_draggingPointer) {
        TrackDragVelocity(seconds);
    } else {
        // Something other than the last late update has moved the content, so the old movement no
        // longer applies.
        if (_content->AnchoredPosition() != _lastPosition) {
            StopMovement();
        }
        Coast(AxisX, seconds);
        Coast(AxisY, seconds);
    }
    _lastPosition = _content->AnchoredPosition();
    UpdateScrollbar(AxisX, _horizontalScrollbar);
    UpdateScrollbar(AxisY, _verticalScrollbar);
}

void ScrollView::TrackDragVelocity(float seconds) {
    // A frame without time would divide by zero. Without inertia the velocity stays at the 0 set
    // when the drag began.
    if (Inertia && seconds > 0) {
        const Vec2 velocity = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // Smoothed, so that one uneven frame does not decide the glide: at 1/60 s about 0.28 of
        // the new speed is taken in.
        _velocity = Lerp(_velocity, velocity, Approach(VelocityTrackingRate, seconds));
    }
}

void ScrollView::Coast(Axis axis, float seconds) {
    if (!Scrolls(axis)) {
        return;
    }
    const Travel travel = TravelAlong(axis);
    float position = _content->AnchoredPosition()[axis] + _velocity[axis] * seconds;

    if (float& wheel = _wheelTravel[axis]; wheel != 0) {
        // Cuts the stored travel at the ends: from 0 in a range of -200 to 0, a wheel travel of
        // -300 becomes -200. At 1/60 s the first step is then about -52. The last bit under
        // `RestDistance` is taken whole, which leaves exactly 0.
        wheel = travel.Clamp(position + wheel) - position;
        const float step = std::abs(wheel) < RestDistance ? wheel : wheel * Approach(WheelRate, seconds);
        position += step;
        wheel -= step;
    }

    const float overshoot = position - travel.Clamp(position);
    const bool snapsBack = !Elastic || std::abs(overshoot) < RestDistance;
    float& velocity = _velocity[axis];
    // Inside the range the glide fades slowly, to about 0.37 of its speed after half a second.
    // Past an end it keeps only about 0.61 per 1/60 s, so that the spring soon wins.
    velocity *= overshoot == 0 ? std::pow(GlideRetention, seconds) : 1 - Approach(OvershootBrakeRate, seconds);
    if (std::abs(velocity) < RestSpeed) {
        velocity = 0;
    }
    // Content at rest is not written again, and an overshoot within rounding error does not count
    // as movement.
    if (std::abs(overshoot) > RoundingError || position != _content->AnchoredPosition()[axis]) {
        // Inelastic views and tiny overshoots return to the end at once. Otherwise the spring
        // removes about 0.18 of the overshoot per 1/60 s.
        MoveContent(axis, position - overshoot * (snapsBack ? 1 : Approach(SpringRate, seconds)));
    }
}

void ScrollView::UpdateScrollbar(Axis axis, const Ref<Scrollbar>& scrollbar) const {
    if (scrollbar) {
        const Travel travel = TravelAlong(axis);
        // The handle covers the share of the content in view: a view of 100 with 300 of travel
        // gives 0.25. Without travel it fills the bar.
        scrollbar->SetHandleSize(travel.Length() > 0 ? travel.ViewSize / (travel.ViewSize + travel.Length()) : 1);
        scrollbar->SetValue(PositionAlong(axis));
    }
}

} // namespace Bramblewick
