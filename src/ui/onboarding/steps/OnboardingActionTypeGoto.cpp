#include "ui/onboarding/steps/OnboardingActionTypeGoto.h"

#include "engine/core/Text.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the action's sequence awaits this call.
Async<bool> OnboardingActionTypeGoto::Behaviour(Action& action) {
    Log::Info("onboardingCompleted: {0}", Text::From(onboardingCompleted));
    if (std::exchange(onboardingCompleted, false)) {
        co_return true;
    }
    const Ref<AsyncNavigation> navigation = AsyncNavigation::Instance();
    navigation->GoTo(action.Value, /*animated=*/true, /*interactive=*/true, /*autoClose=*/action.BoolValue,
                     /*deepLink=*/false);
    const ViewPathPtr path = navigation->ViewPath();
    if (path->Completed()) {
        co_return true;
    }
    path->SetOnComplete([type = Ref(this)] { return type ? type->OnPathCompleted() : Async<>::Completed(); });
    co_return false;
}

Async<> OnboardingActionTypeGoto::OnPathCompleted() {
    Log::Info("CompletedGoto");
    onboardingCompleted = true;
    co_await Trigger();
    // When another step was waiting, the report has passed it by and must not finish the next step of this type.
    onboardingCompleted = false;
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
