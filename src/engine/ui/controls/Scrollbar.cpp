/*
 * Converts pointer positions into a value from 0 to 1 and that value into the handle's anchors.
 * Presses and drags are measured as shares of the track and pass through `SetValue`, which clamps
 * and moves the handle. `OnMoved` is raised on that path alone, so setting the value from code
 * stays silent.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Bramblewick {

namespace {

constexpr float MinHandleSize = 0.06f;

} // namespace

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Inherit<Control>()
        .Add("handle", &Scrollbar::_handle)
        .Add("vertical", &Scrollbar::_vertical)
        .Add("steps", &Scrollbar::_steps);
}

Scrollbar::Scrollbar() {
    PressFeedback = false;
}

float Scrollbar::Value() const {
    // With 5 steps, a stored 0.6 gives 2.4 intervals, rounds to 2 and reads as 0.5. The stored
    // value itself stays unrounded.
    const auto intervals = static_cast<float>(_steps - 1);
    return _steps > 1 ? std::nearbyint(_value * intervals) / intervals : _value;
}

void Scrollbar::SetValue(float value) {
    _value = Clamp01(value);
    PlaceHandle();
}

void Scrollbar::SetHandleSize(float share) {
    _handleSize = std::clamp(share, MinHandleSize, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetSteps(int steps) {
    _steps = std::max(steps, 0);
    PlaceHandle();
}

void Scrollbar::Affect(UiState& state) const {
    Control::Affect(state);
    if (_handleSize == 1) {
        state.Opacity = 0;
        state.BlocksHits = false;
    }
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // With a handle of 0.2 and a value of 0.5, the handle starts at 0.4. A press at 0.45 holds it
    // at 0.05; one at 0.9 misses it, so the handle is centred there as far as the track allows.
    _grip = TrackPosition(event.Position) - Value() * (1 - _handleSize);
    if (_grip < 0 || _grip > _handleSize) {
        _grip = _handleSize / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (AcceptsInput()) {
        SetValue(InverseLerp(0, 1 - _handleSize, TrackPosition(event.Position) - _grip));
        OnMoved.Raise(Value());
    }
}

void Scrollbar::OnEnabled() {
    PlaceHandle();
}

float Scrollbar::TrackPosition(Vec2 pixel) const {
    const SceneObject& track = _handle ? *_handle->Parent() : Object();
    const Rect rect = track.LocalRect();
    const Vec2 point = Canvas::ScreenTransformOf(track).ToLocal(pixel).value_or(rect.Min);
    return InverseLerp(rect.Min[Direction()], rect.Max()[Direction()], point[Direction()]);
}

void Scrollbar::PlaceHandle() {
    if (!_handle) {
        return;
    }
    Vec2 low{0, 0};
    Vec2 high{1, 1};
    low[Direction()] = Value() * (1 - _handleSize);
    high[Direction()] = low[Direction()] + _handleSize;
    _handle->SetAnchors(low, high);
}

} // namespace Bramblewick
