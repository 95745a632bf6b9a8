#include "samples/startup/SettingsExtension.h"

#include "economy/EconomyMethods.h"
#include "engine/async/Waits.h"
#include "game/startup/SplashView.h"
#include "ui/navigation/stack/AsyncNavigation.h"
#include "ui/navigation/views/SceneSwitcherView.h"

namespace Bramblewick::Samples {

using namespace Jov::Core::AsyncNavigationSystem;
using Jov::Core::Economy::EconomyMethods;

void SettingsExtension::Describe(Fields<SettingsExtension>& fields) {
    fields.Add("_taskManager", &SettingsExtension::_taskManager);
}

Async<> SettingsExtension::Behaviour() {
    const Ref<EconomyMethods> economy = EconomyMethods::Get();
    const Ref<SceneSwitcherView> switcher = AsyncNavigation::GetView<SceneSwitcherView>();
    // Polled, since the economy's own callback runs while the tasks module may have yet to hear of the same settings.
    co_await Until([economy, switcher] { return economy->Initialized() || switcher->IsForcingUpgrade(); });

    co_await AsyncNavigation::GetView<SplashView>()->Hide();
    if (economy->Initialized()) {
        _taskManager->InitializeTasks();
    }
}

} // namespace Bramblewick::Samples
