#pragma once

#include "engine/ui/UiElement.h"

namespace Bramblewick {

/// Cuts drawing and hit tests below it to its object's rectangle. A rotated mask cuts to its upright bounds.
class RectMask : public UiElement {
public:
    void Affect(UiState& state) const override;
};

} // namespace Bramblewick
