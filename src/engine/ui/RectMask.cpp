/*
 * Narrows the inherited clip to the object's own rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void RectMask::Affect(UiState& state) const {
    state.ClipTo(Object().LocalRect());
}

} // namespace Bramblewick
