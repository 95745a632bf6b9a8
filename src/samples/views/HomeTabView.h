#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/navigation/tabs/BaseTabView.h"
#include "ui/onboarding/steps/OnboardingActionType.h"

namespace Bramblewick::Samples {

/// Starts a match and shows its result, hands out currency for a tap on the top bar, and offers the rating prompt.
/// While the onboarding waits for Play, only that button answers.
///
/// Path steps: "PressPlay", "GameResult:Loss" and "GameResult:Win;<definition id>;<amount>".
class HomeTabView : public Jov::Core::AsyncNavigationSystem::BaseTabView {
public:
    static void Describe(Fields<HomeTabView>& fields);

    Async<std::any> Behaviour() override;

private:
    Async<> RunPass();
    Async<> Play();
    Async<> ShowGameResult(std::string result);

    Ref<Button> _playButton;
    Jov::Core::AsyncNavigationSystem::ViewHandlePtr _gameSceneHandle;
    std::shared_ptr<Jov::Core::AsyncNavigationSystem::OnboardingActionTypeBasic> pressPlayOnboardingAction;
};

} // namespace Bramblewick::Samples
