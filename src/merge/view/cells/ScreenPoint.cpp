/*
 * Looks up the camera on each call, so a replaced one takes effect at once; a projected point has
 * z 0, while the fallback keeps the object's own z.
 */
#include "merge/view/cells/ScreenPoint.h"

#include "engine/scene/SceneObject.h"
#include "merge/model/surroundings/IWorldCamera.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage {

Vec3 ScreenPointOf(const SceneObject& worldObject) {
    const IWorldCamera* camera = Surroundings::Current().Camera.Get();
    return camera ? Vec3(camera->WorldToScreenPoint(worldObject.WorldPosition()), 0) : worldObject.WorldPosition();
}

} // namespace Bramblewick::MergePackage
