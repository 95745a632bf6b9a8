/*
 * Turns pointer events into a press depth and animates the control's look from it. Each event sets
 * the pressed and hovered flags, then `MoveToDepth` picks a target and starts a timed move from
 * the present depth. `Affect` turns that depth into zoom and brightness, or applies only greyscale
 * when the control is not interactable.
 */
#include "engine/ui/controls/Control.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/OpacityGroup.h"

namespace Bramblewick {

namespace {

constexpr float PressSeconds = 0.07f;
constexpr float ReleaseSeconds = 0.24f;
// Negative, so it enlarges: 1 + 0.3 * 0.07 gives a zoom of 1.021.
constexpr float HoverDepth = -0.3f;
constexpr float PressShrink = 0.07f;
/// In canvas units, so that a large control does not shrink by much more than a small one.
constexpr float MaxPressShrink = 22;
constexpr float PressShade = 0.12f;
constexpr float DisabledGreyscale = 0.9f;

float EaseOutWithOvershoot(float t) {
    constexpr float Overshoot = 2.6f;
    const float rest = t - 1;
    // Gives 0 at t = 0 and 1 at t = 1, but 1.2 halfway, so a release swings past its target before
    // it settles.
    return 1 + rest * rest * ((Overshoot + 1) * rest + Overshoot);
}

} // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::_interactable)
        .Add("pressFeedback", &Control::PressFeedback)
        .Add("greyWhenDisabled", &Control::GreyWhenDisabled)
        .Method("SetInteractable", &Control::SetInteractable);
}

bool Control::AcceptsInput() const {
    // One forbidding group anywhere up to the root is enough; a group nearer the control cannot
    // lift the ban.
    for (const SceneObject* object = &Object(); object; object = object->ParentPointer()) {
        if (const auto* group = EnabledComponent<OpacityGroup>(*object); group && !group->Interactable) {
            return false;
        }
    }
    return _interactable && IsActiveAndEnabled();
}

void Control::Affect(UiState& state) const {
    if (!_interactable) {
        state.Greyscale = GreyWhenDisabled ? DisabledGreyscale : state.Greyscale;
        return;
    }
    const float depth = Depth();
    if (!PressFeedback || depth == 0) {
        return;
    }
    const Rect rect = Object().LocalRect();
    // The cap takes over once the longer side exceeds about 314 units: at 600 the shrink is 22 /
    // 600, about 0.037. The 1 prevents a division by zero.
    const float zoom =
        1 - depth * std::min(PressShrink, MaxPressShrink / std::max({rect.Width(), rect.Height(), 1.0f}));
    // Keeps the centre in place and needs the zoom from before the next line. A centre at 100 with
    // a zoom of 0.93 adds 7, and 100 * 0.93 + 7 is 100 again.
    state.ZoomOffset += state.Transform.ToScreen(rect.Center()) * (1 - zoom) * state.Zoom;
    state.Zoom *= zoom;
    state.Brightness *= 1 - PressShade * Clamp01(depth);
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = _hovered = true;
    MoveToDepth();
}

void Control::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    MoveToDepth();
}

void Control::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    MoveToDepth();
}

void Control::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    MoveToDepth();
}

void Control::OnDisabled() {
    _pressed = _hovered = false;
    // With both ends at 0 the depth is 0 at once, however much time has passed.
    _depthFrom = _depthTo = 0;
}

float Control::Depth() const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - _depthChangedAt);
    const float progress = _depthTo > _depthFrom ? Clamp01(elapsed / PressSeconds)
                                                 : EaseOutWithOvershoot(Clamp01(elapsed / ReleaseSeconds));
    return LerpUnclamped(_depthFrom, _depthTo, progress);
}

void Control::MoveToDepth() {
    // Leaving the control while pressed returns it to rest, and coming back presses it again.
    const float depth = !_hovered || !AcceptsInput() ? 0 : _pressed ? 1 : HoverDepth;
    if (depth != _depthTo) {
        // Must come before the target and the time change, or a reversal midway would make the
        // control jump.
        _depthFrom = Depth();
        _depthTo = depth;
        _depthChangedAt = Time::UnscaledNow();
    }
}

} // namespace Bramblewick
