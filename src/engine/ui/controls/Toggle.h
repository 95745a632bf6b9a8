#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"

namespace Bramblewick {

/// Flips with every click, and shows its check mark while it is on.
class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    /// Raised for every real change, also one made by code.
    BoundEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _checkmark;
};

} // namespace Bramblewick
