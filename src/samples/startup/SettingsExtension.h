#pragma once

#include "samples/state/ExampleTaskManager.h"
#include "ui/navigation/stack/NavigationAwakeExtension.h"

namespace Bramblewick::Samples {

/// The last start-up step. It holds the tabs back until this run's settings have come, without which there are neither
/// currencies nor tasks, and then takes the splash away. A forced upgrade ends the wait too.
class SettingsExtension : public Jov::Core::AsyncNavigationSystem::NavigationAwakeExtension {
public:
    static void Describe(Fields<SettingsExtension>& fields);

    bool DoExecuteBehaviour() override { return true; }
    Async<> Behaviour() override;

private:
    std::shared_ptr<ExampleTaskManager> _taskManager;
};

} // namespace Bramblewick::Samples
