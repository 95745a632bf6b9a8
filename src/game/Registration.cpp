/*
 * Enters the game's types into TypeRegistry, each under a string name. RegisterGameTypes is the
 * one way in: it calls the registration functions of the economy, merge and help center modules
 * and then the local groups. The groups only divide up a long list, since each entry is a separate
 * call that uses no result of another. Nothing here registers itself at program start, so
 * RegisterGameTypes has to run before these names can be looked up.
 */
#include "game/Registration.h"

#include "economy/Registration.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/activators/AnimatedActivator.h"
#include "game/activators/AnimationActivator.h"
#include "game/activators/AnimationActivatorMulti.h"
#include "game/activators/OwlAnimationActivator.h"
#include "game/camera/CameraMovement.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugTrigger.h"
#include "game/debug/DebuggerController.h"
#include "game/fittings/BramblewickInputModule.h"
#include "game/fittings/DragThesholdSetter.h"
#include "game/fittings/iPhoneXNotchController.h"
#include "game/host/BootManager.h"
#include "game/popups/AdPopup.h"
#include "game/popups/OutOfEnergyPopup.h"
#include "game/popups/PopUp.h"
#include "game/popups/PopupManager.h"
#include "game/popups/TaskItem.h"
#include "game/popups/TaskPopup.h"
#include "game/progress/AreaProgress.h"
#include "game/rating/MiscUserState.h"
#include "game/rating/RateUsMethods.h"
#include "game/rating/RateUsView.h"
#include "game/rating/StorePageMethods.h"
#include "game/resources/ResourceController.h"
#include "game/startup/AdjustExtension.h"
#include "game/startup/ForceUpdateView.h"
#include "game/startup/LoadingSceneController.h"
#include "game/startup/NavigationLoginExtension.h"
#include "game/startup/SplashView.h"
#include "game/tracking/CustomTrackingParams.h"
#include "game/tracking/TrackingPing.h"
#include "game/tutorial/Follower.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPopup.h"
#include "game/world/WorldArea.h"
#include "game/world/WorldController.h"
#include "helpcenter/Registration.h"
#include "merge/model/Registration.h"
#include "merge/view/Registration.h"

namespace Bramblewick {

namespace {

// WorldItem, WorldPerson and WorldProducer have no include under their own names and arrive
// through the other headers, so dropping a header that seems unused can break this function.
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
    // The string follows the spelling of the class exactly. It is a separate literal, so renaming
    // a class leaves its registered name as it was, and a lookup has to use the same letters as
    // the string.
    TypeRegistry::Add<DragThesholdSetter>("DragThesholdSetter");
    TypeRegistry::Add<BramblewickInputModule>("BramblewickInputModule");
}

// The classes live in the WendleCommon namespace, but their registered names leave it out. A class
// of the same short name from another namespace would therefore need a different string.
void RegisterActivatorTypes() {
    TypeRegistry::Add<WendleCommon::AnimatedActivator>("AnimatedActivator");
    TypeRegistry::Add<WendleCommon::AnimationActivator>("AnimationActivator");
    TypeRegistry::Add<WendleCommon::AnimationActivatorMulti>("AnimationActivatorMulti");
    TypeRegistry::Add<WendleCommon::OwlAnimationActivator>("OwlAnimationActivator");
}

// Also takes in the two types from the tracking headers.
void RegisterStartUpTypes() {
    TypeRegistry::Add<LoadingSceneController>("LoadingSceneController");
    TypeRegistry::Add<NavigationLoginExtension>("NavigationLoginExtension");
    TypeRegistry::Add<AdjustExtension>("AdjustExtension");
    TypeRegistry::Add<SplashView>("SplashView");
    TypeRegistry::Add<ForceUpdateView>("ForceUpdateView");
    TypeRegistry::Add<CustomTrackingParams>("CustomTrackingParams");
    TypeRegistry::Add<TrackingPing>("TrackingPing");
}

// Covers the tutorial types and the resource controller as well as the popups, so look here before
// adding one of those to another group.
void RegisterPopupTypes() {
    // Registered by its short name only, without the three enclosing namespaces.
    TypeRegistry::Add<JOV::Framework::Resources::ResourceController>("ResourceController");
    TypeRegistry::Add<PopupManager>("PopupManager");
    TypeRegistry::Add<PopUp>("PopUp");
    TypeRegistry::Add<OutOfEnergyPopup>("OutOfEnergyPopup");
    TypeRegistry::Add<AdPopup>("AdPopup");
    TypeRegistry::Add<TaskPopup>("TaskPopup");
    TypeRegistry::Add<TaskItem>("TaskItem");
    TypeRegistry::Add<TutorialController>("TutorialController");
    TypeRegistry::Add<TutorialPopup>("TutorialPopup");
    TypeRegistry::Add<Follower>("Follower");
}

void RegisterRatingTypes() {
    TypeRegistry::Add<RateUsMethods>("RateUsMethods");
    TypeRegistry::Add<StorePageMethods>("StorePageMethods");
    TypeRegistry::Add<RateUsView>("RateUsView");
    // The string is the full type name, which is longer than the name of any header included
    // above.
    TypeRegistry::Add<MiscUserStatePersistedData>("MiscUserStatePersistedData");
}

// No build switch surrounds these entries, so they are registered wherever RegisterGameTypes runs.
void RegisterDebugTypes() {
    TypeRegistry::Add<DebuggerController>("DebuggerController");
    TypeRegistry::Add<DebugTrigger>("DebugTrigger");
    TypeRegistry::Add<DebugConsole>("DebugConsole");
    TypeRegistry::Add<DebugConsoleSettings>("DebugConsoleSettings");
}

} // namespace

// The local groups sit in an unnamed namespace and cannot be called from other source files. A new
// group therefore has no effect until it is called here.
void RegisterGameTypes() {
    RegisterEconomyTypes();
    MergePackage::RegisterMergeModelTypes();
    MergePackage::RegisterMergeViewTypes();
    RegisterHelpCenterTypes();
    RegisterGameSceneTypes();
    RegisterActivatorTypes();
    RegisterStartUpTypes();
    RegisterPopupTypes();
    RegisterRatingTypes();
    RegisterDebugTypes();
}

} // namespace Bramblewick
