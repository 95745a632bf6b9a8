#pragma once

#include "samples/state/ExampleItem.h"
#include "tasks/TaskBehaviourHandle.h"
#include "ui/navigation/cells/ClickableCellInstantiator.h"
#include "ui/navigation/tabs/BaseTabView.h"
#include "ui/onboarding/sequences/OnboardingSequence.h"

namespace Bramblewick::Samples {

/// Lists navigation paths to walk or be led along, and onboarding sequences to replay.
class GotoTabView : public Jov::Core::AsyncNavigationSystem::BaseTabView {
public:
    static void Describe(Fields<GotoTabView>& fields);

    using BaseTabView::Setup;
    BaseTabView& Setup() override;
    Async<std::any> Behaviour() override;

private:
    void UpdateCells();
    Async<> RunPass();
    void Walk(const std::string& path) const;
    void LeadAlong(const std::string& path) const;
    /// Replays every listed sequence of that name, one after the other.
    Async<> Replay(std::string sequenceName);

    Ref<Jov::Core::AsyncNavigationSystem::ClickableCellInstantiator> _clickableCellInstantiator;
    Ref<Jov::Core::AsyncNavigationSystem::ClickableCellInstantiator> _onbboardingSequenceCellInstantiator;
    /// Each is named by its path.
    ExampleItemList _items;
    std::vector<std::shared_ptr<Jov::Core::AsyncNavigationSystem::OnboardingSequence>> _onboardingSequence;
    std::shared_ptr<JOVTasks::TaskBehaviourHandle> _clickGotoTaskBehaviourHandle;
    std::shared_ptr<JOVTasks::TaskBehaviourHandle> _clickOnboardingGotoTaskBehaviourHandle;
};

} // namespace Bramblewick::Samples
