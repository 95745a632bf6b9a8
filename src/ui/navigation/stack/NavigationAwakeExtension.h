#pragma once

#include "engine/async/Async.h"
#include "engine/data/Asset.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// One step of the navigation's start-up, awaited before the root view's behaviour starts.
class NavigationAwakeExtension : public Asset {
public:
    static constexpr int MaxLoginSteps = 5;

    /// Offered to extensions that want to report their progress.
    static Event<int64_t>& OnLogin();
    static Event<int, int>& OnLoginFlowStep();
    static Event<>& OnForceUpdate();

    /// Whether it will act at this start. The answer only informs the root view: `Behaviour` runs either way.
    virtual bool DoExecuteBehaviour() = 0;

    /// The base waits for one frame.
    virtual Async<> Behaviour();

protected:
    NavigationAwakeExtension() = default;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
