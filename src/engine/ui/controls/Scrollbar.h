#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/Layout.h"

namespace Bramblewick {

/// A handle that slides inside its parent. The value runs from 0 at the left or bottom to 1 at the right or top.
class Scrollbar : public Control, public IDragHandler {
public:
    static void Describe(Fields<Scrollbar>& fields);

    Scrollbar();

    /// Raised when the player moves the handle.
    Event<float> OnMoved;

    float Value() const;
    void SetValue(float value);

    /// The handle's share of the track. The bar is not shown while that is all of it.
    void SetHandleSize(float share);

    /// With two or more, the value takes only that many evenly spaced values.
    int Steps() const { return _steps; }
    void SetSteps(int steps);

    void Affect(UiState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    Axis Direction() const { return _vertical ? AxisY : AxisX; }
    /// Where a pixel lies along the track, from 0 to 1.
    float TrackPosition(Vec2 pixel) const;
    void PlaceHandle();

    Ref<SceneObject> _handle;
    bool _vertical = true;
    float _value = 0;
    float _handleSize = 0.2f;
    int _steps = 0;
    /// From the start of the handle to where it is held, as a share of the track.
    float _grip = 0;
};

} // namespace Bramblewick
