#pragma once

#include "engine/ui/UiElement.h"

namespace Bramblewick {

/// Fades its object and everything below it. Nested groups multiply.
class OpacityGroup : public UiElement {
public:
    static void Describe(Fields<OpacityGroup>& fields);

    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = Clamp01(opacity); }

    /// Off makes the controls below ignore pointers, without changing their look.
    bool Interactable = true;
    /// Off lets pointers through to whatever lies behind. Opacity alone never does.
    bool BlocksHits = true;

    void Affect(UiState& state) const override;

private:
    float _opacity = 1;
};

} // namespace Bramblewick
