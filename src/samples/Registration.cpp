#include "samples/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "samples/cells/GotoEnumClickableCell.h"
#include "samples/cells/ItemCell.h"
#include "samples/startup/ExempleScript.h"
#include "samples/startup/SettingsExtension.h"
#include "samples/state/ExampleOnboardingStorage.h"
#include "samples/state/ExampleTaskManager.h"
#include "samples/state/ExampleUserState.h"
#include "samples/views/CreateItemView.h"
#include "samples/views/GameView.h"
#include "samples/views/GotoTabView.h"
#include "samples/views/HomeTabView.h"
#include "samples/views/ItemTabView.h"
#include "tasks/Registration.h"
#include "ui/onboarding/Registration.h"

namespace Bramblewick::Samples {

void RegisterSampleTypes() {
    RegisterOnboardingTypes();
    RegisterTaskTypes();

    TypeRegistry::Add<ExempleScript>("ExempleScript");
    TypeRegistry::Add<SettingsExtension>("SettingsExtension");
    TypeRegistry::Add<ExampleOnboardingStorage>("ExampleOnboardingStorage");
    TypeRegistry::Add<ExampleTaskManager>("ExampleTaskManager");
    TypeRegistry::Add<ExampleUserStatePersistedData>("ExampleUserStatePersistedData");
    TypeRegistry::Add<ItemCell>("ItemCell");
    TypeRegistry::Add<GotoEnumClickableCell>("GotoEnumClickableCell");
    TypeRegistry::Add<HomeTabView>("HomeTabView");
    TypeRegistry::Add<ItemTabView>("ItemTabView");
    TypeRegistry::Add<GotoTabView>("GotoTabView");
    TypeRegistry::Add<CreateItemView>("CreateItemView");
    TypeRegistry::Add<GameView>("GameView");
}

} // namespace Bramblewick::Samples
