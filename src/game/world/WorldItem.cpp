/*
 * Links a world item to the area on its parent object and aims the camera through that area.
 */
#include "game/world/WorldItem.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "game/camera/CameraMovement.h"
#include "game/world/WorldArea.h"
#include "merge/model/config/SettingsController.h"

namespace Bramblewick {

void WorldItemEnum::Describe(Fields<WorldItemEnum>& fields) {
    fields.Add("ItemKey", &WorldItemEnum::ItemKey);
}

void WorldItem::Describe(Fields<WorldItem>& fields) {
    fields.Add("_itemEnum", &WorldItem::_itemEnum).Add("_anim", &WorldItem::_anim).Add("ID", &WorldItem::ID);
}

Ref<WorldArea> WorldItem::WorldArea() {
    // The search is repeated until an area is found; after that the item keeps it, even under
    // another parent.
    if (const Ref<SceneObject> parent = Object().Parent(); parent && !_worldArea) {
        _worldArea = parent->Get<Bramblewick::WorldArea>();
    }
    return _worldArea;
}

void WorldItem::LookAtItem(bool instant) {
    // Needs an area. WorldController checks this for its items when it reads them from the scene
    // data.
    const Bramblewick::WorldArea& area = *WorldArea();
    const float fieldOfView =
        instant ? MergePackage::SettingsController::Settings().CameraSetting.TargetFieldOfView : area.TargetFov();
    CameraMovement::Instance()->MoveToLookAtObj(*area.GetCameraTarget(), fieldOfView, instant);
}

} // namespace Bramblewick
