/*
 * Enters the navigation's types in the type registry, each under the string that data files use
 * for it. The calls only pair a type with its names and hand nothing on to one another. A new type
 * that data should name needs its own line here, with its header reachable from this file.
 */
#include "ui/navigation/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "ui/navigation/cells/BaseClickableCell.h"
#include "ui/navigation/cells/ClickableCellInstantiator.h"
#include "ui/navigation/handles/HandleView.h"
#include "ui/navigation/handles/ViewInstanceCaller.h"
#include "ui/navigation/jsonviews/JsonView.h"
#include "ui/navigation/stack/AsyncNavigation.h"
#include "ui/navigation/stack/AsyncNavigationMain.h"
#include "ui/navigation/tabs/BaseTabView.h"
#include "ui/navigation/tabs/TabContainerView.h"
#include "ui/navigation/toolkit/ApplySafeArea.h"
#include "ui/navigation/toolkit/PreserveSize.h"
#include "ui/navigation/toolkit/ResizeRawImageToParent.h"
#include "ui/navigation/toolkit/RoundedCorners.h"
#include "ui/navigation/utils/RoutineRunner.h"
#include "ui/navigation/views/AcceptView.h"
#include "ui/navigation/views/InfoView.h"
#include "ui/navigation/views/LoadSceneView.h"
#include "ui/navigation/views/SceneSwitcherView.h"
#include "ui/navigation/views/VariableSubAnimation.h"

namespace Bramblewick {

// The types are spread over several namespaces below Jov. The using directives stay inside the
// function, so these names do not spill into Bramblewick.
void RegisterNavigationTypes() {
    using namespace Jov::Core::AsyncNavigationSystem;
    using namespace Jov::Core::JsonViews;
    using namespace Jov::Core::Utils;

    // This type and ViewController also pass a second, qualified name. It is a separate string
    // from the short one, so a rename has to consider both.
    TypeRegistry::Add<AsyncNavigation>("AsyncNavigation", AsyncNavigation::QualifiedName);
    TypeRegistry::Add<AsyncNavigationMain>("AsyncNavigationMain");
    TypeRegistry::Add<ViewController>("ViewController", "Jov.Core.AsyncNavigationSystem.ViewController");
    // Several types here have no include of their own name, such as this one, AutoInstantiator,
    // TabBar and TextResource. They arrive through the other headers, so removing an include that
    // looks unused can break the build.
    TypeRegistry::Add<ViewControllerHandle>("ViewControllerHandle");
    TypeRegistry::Add<ViewControllerHandleList>("ViewControllerHandleList");
    TypeRegistry::Add<HandleView>("HandleView");
    TypeRegistry::Add<ViewInstanceCaller>("ViewInstanceCaller");

    // Nothing ties the string to the template argument. A copied line in which only one of the two
    // was changed still compiles, and registers a type under the wrong name.
    TypeRegistry::Add<AnimationViewController>("AnimationViewController");
    TypeRegistry::Add<VariableSubAnimation>("VariableSubAnimation");
    TypeRegistry::Add<SceneSwitcherView>("SceneSwitcherView");
    TypeRegistry::Add<LoadSceneView>("LoadSceneView");
    TypeRegistry::Add<AcceptView>("AcceptView");
    TypeRegistry::Add<InfoView>("InfoView");

    TypeRegistry::Add<AutoInstantiator>("AutoInstantiator");
    TypeRegistry::Add<ClickableCellInstantiator>("ClickableCellInstantiator");
    TypeRegistry::Add<BaseClickableCell>("BaseClickableCell");

    TypeRegistry::Add<TabContainerView>("TabContainerView");
    TypeRegistry::Add<BaseTabView>("BaseTabView");
    TypeRegistry::Add<TabBar>("TabBar");
    TypeRegistry::Add<TabButton>("TabButton");
    TypeRegistry::Add<NotificationBadge>("NotificationBadge");
    TypeRegistry::Add<CustomScrollSnap>("CustomScrollSnap");

    TypeRegistry::Add<RoutineRunner>("RoutineRunner");
    TypeRegistry::Add<ApplySafeArea>("ApplySafeArea");
    TypeRegistry::Add<PreserveSize>("PreserveSize");
    TypeRegistry::Add<ResizeRawImageToParent>("ResizeRawImageToParent");
    TypeRegistry::Add<RoundedCorners>("RoundedCorners");

    TypeRegistry::Add<JsonView>("JsonView");
    TypeRegistry::Add<TextResource>("TextResource");
    TypeRegistry::Add<ViewTemplateMap>("ViewTemplateMap");
    TypeRegistry::Add<ViewSpriteMap>("ViewSpriteMap");
}

} // namespace Bramblewick
