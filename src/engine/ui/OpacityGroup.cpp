/*
 * Multiplies its opacity into the inherited state and can turn off hit blocking.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/data/Fields.h"

namespace Bramblewick {

void OpacityGroup::Describe(Fields<OpacityGroup>& fields) {
    fields.Property("opacity", &OpacityGroup::Opacity, &OpacityGroup::SetOpacity)
        .Add("interactable", &OpacityGroup::Interactable)
        .Add("blocksHits", &OpacityGroup::BlocksHits);
}

void OpacityGroup::Affect(UiState& state) const {
    state.Opacity *= _opacity;
    // Once a group above has turned this off, none below can turn it on again.
    state.BlocksHits &= BlocksHits;
}

} // namespace Bramblewick
