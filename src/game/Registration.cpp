#include "game/Registration.h"

#include "economy/Registration.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/camera/CameraMovement.h"
#include "game/fittings/BramblewickInputModule.h"
#include "game/fittings/DragThesholdSetter.h"
#include "game/fittings/iPhoneXNotchController.h"
#include "game/host/BootManager.h"
#include "game/progress/AreaProgress.h"
#include "game/world/WorldArea.h"
#include "game/world/WorldController.h"
#include "merge/model/Registration.h"
#include "merge/view/Registration.h"

namespace Bramblewick {

namespace {

void RegisterGameSceneTypes() {
    TypeRegistry::Add<BootManager>("BootManager");
    TypeRegistry::Add<WorldController>("WorldController");
    TypeRegistry::Add<WorldArea>("WorldArea");
    TypeRegistry::Add<WorldItem>("WorldItem");
    TypeRegistry::Add<WorldPerson>("WorldPerson");
    TypeRegistry::Add<WorldProducer>("WorldProducer");
    TypeRegistry::Add<AreaProgress>("AreaProgress");
    TypeRegistry::Add<CameraMovement>("CameraMovement");
    TypeRegistry::Add<iPhoneXNotchController>("iPhoneXNotchController");
    TypeRegistry::Add<DragThesholdSetter>("DragThesholdSetter");
    TypeRegistry::Add<BramblewickInputModule>("BramblewickInputModule");
}

} // namespace

void RegisterGameTypes() {
    RegisterEconomyTypes();
    MergePackage::RegisterMergeModelTypes();
    MergePackage::RegisterMergeViewTypes();
    RegisterGameSceneTypes();
}

} // namespace Bramblewick
