/*
 * Runs a tabbed app whose pages show a pointer at their button when an onboarding path calls for
 * it, and count the presses. The constructor registers the types and then starts the app; a
 * restart repeats only the start. StartApp creates the assets before it spawns the navigation, and
 * then lets the transitions end, so a test begins with a settled screen.
 */
#pragma once

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/controls/Button.h"
#include "support/ui/navigation/NavigationTest.h"
#include "ui/navigation/actions/ViewActions.h"
#include "ui/navigation/tabs/BaseTabView.h"
#include "ui/onboarding/Registration.h"
#include "ui/onboarding/overlays/OnboardingHelper.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// A page that points at its button while an interactive path waits for the step "Ask".
class GuidedPage : public BaseTabView {
public:
    Async<std::any> Behaviour() override {
        const Ref<SceneObject> button = Object().Find("Ask");
        while (!PopSignal()) {
            ViewActions actions(CancelToken(), ViewPath(), /*handlesInteractive=*/true, /*deeplinkingAllowed=*/false);
            actions.AddAction(button->Get<Button>()->NextClick(actions.Token()), [this] { ++Presses; }, "Ask");
            // Checked in each round, since the path may have moved on after the last press. Hiding
            // is arranged only while the path waits for this step, and it runs before the press is
            // counted.
            if (OnboardingHelper::PathMatching(ViewPath(), "Ask")) {
                actions.RunBeforeAction([] { OnboardingHelper::Hide(); });
            }
            OnboardingHelper::TryShowPath(ViewPath(), "Ask", button, ArrowDirection::Down);
            co_await actions.RunAsync();
        }
        co_return {};
    }

    int Presses = 0;
};

/// Runs the three tabs of "TabbedApp" with guided pages and the shipped overlays.
class OnboardingTest : public NavigationTest {
protected:
    OnboardingTest() {
        RegisterOnboardingTypes();
        // Takes the name that PrepareTabbedApp gives to its own page type, so the same scene is
        // filled with guided pages here.
        TypeRegistry::Add<GuidedPage>("AskingPage");
        StartApp();
    }

    void OnRestarted() override { StartApp(); }

private:
    void StartApp() {
        for (const std::string handle : {"Page0", "Page1", "Page2", "Upgrade"}) {
            Assets::Create<ViewControllerHandle>("TabbedApp/" + handle);
        }
        for (const std::string step : {"FirstStep", "SecondStep"}) {
            Assets::Create<IdleStep>("TabbedApp/" + step);
        }
        Spawn(R"({"template": "TabbedApp/Navigation",
                  "components": [{"type": "AsyncNavigation", "handleLists": ["Onboarding/Overlays"]}]})");
        Settle();
    }

    // Fills both step assets with a behaviour that does nothing and returns false at once.
    struct IdleStep : NavigationAwakeExtension {
        bool DoExecuteBehaviour() override { return false; }
    };
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
