#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerEvent.h"

namespace Bramblewick {

/// Base of what the player operates. It needs a hit target on its object or below it. Everything drawn there dips while
/// it is pressed and turns grey while it is not interactable; the object's own scale and tints stay untouched.
class Control : public UiElement, public IPressHandler, public IHoverHandler {
public:
    static void Describe(Fields<Control>& fields);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Enabled, interactable, and in no opacity group that forbids it.
    bool AcceptsInput() const;

    bool PressFeedback = true;
    bool GreyWhenDisabled = true;

    void Affect(UiState& state) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisabled() override;

private:
    /// 1 when fully pressed, 0 at rest, below 0 when lifted.
    float Depth() const;
    void MoveToDepth();

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    float _depthFrom = 0;
    float _depthTo = 0;
    double _depthChangedAt = 0;
};

} // namespace Bramblewick
