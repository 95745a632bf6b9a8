/*
 * Registers an area's camera target and field of view as fields for the scene data.
 */
#include "game/world/WorldArea.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void WorldArea::Describe(Fields<WorldArea>& fields) {
    fields.Add("_cameraTarget", &WorldArea::_cameraTarget).Add("_targetFOV", &WorldArea::_targetFOV);
}

} // namespace Bramblewick
