/*
 * Fills two groups of cells, one from the navigation paths and one from the onboarding sequences,
 * and turns taps on them into navigation or a replay. Setup fills the cells before handing over to
 * the base class. Behaviour then runs pass after pass until the pop signal is set, building a
 * fresh set of actions for each one. Cells and handlers are linked by name: a path cell's item
 * name is the path to open, and a sequence cell's item name is looked up again in the sequence
 * list.
 */
#include "samples/views/GotoTabView.h"

#include "engine/core/Log.h"
#include "samples/cells/GotoEnumClickableCell.h"
#include "samples/cells/ItemCell.h"
#include "ui/navigation/actions/ViewActions.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Samples {

using namespace Jov::Core::AsyncNavigationSystem;

void GotoTabView::Describe(Fields<GotoTabView>& fields) {
    fields.Inherit<BaseTabView>()
        .Add("_clickableCellInstantiator", &GotoTabView::_clickableCellInstantiator)
        .Add("_onbboardingSequenceCellInstantiator", &GotoTabView::_onbboardingSequenceCellInstantiator)
        .Add("_items", &GotoTabView::_items)
        .Add("_onboardingSequence", &GotoTabView::_onboardingSequence)
        .Add("_clickGotoTaskBehaviourHandle", &GotoTabView::_clickGotoTaskBehaviourHandle)
        .Add("_clickOnboardingGotoTaskBehaviourHandle", &GotoTabView::_clickOnboardingGotoTaskBehaviourHandle);
}

BaseTabView& GotoTabView::Setup() {
    UpdateCells();
    return BaseTabView::Setup();
}

// Asks for as many cells as there are entries and pairs them by index, so the order on screen is
// the order of the lists.
void GotoTabView::UpdateCells() {
    const auto pathCells =
        _clickableCellInstantiator->GetInstances<GotoEnumClickableCell>(static_cast<int>(_items.size()));
    for (std::size_t i = 0; i < pathCells.size(); ++i) {
        pathCells[i]->Setup(_items[i]);
    }
    const auto sequenceCells =
        _onbboardingSequenceCellInstantiator->GetInstances<ItemCell>(static_cast<int>(_onboardingSequence.size()));
    for (std::size_t i = 0; i < sequenceCells.size(); ++i) {
        // ItemCell shows an ExampleItem, so the sequence is wrapped in one that carries just its
        // name, which Replay later uses to find it.
        sequenceCells[i]->Setup(std::make_shared<ExampleItem>(ExampleItem{.name = _onboardingSequence[i]->Name()}));
    }
}

Async<std::any> GotoTabView::Behaviour() {
    while (!PopSignal()) {
        co_await RunPass();
    }
    co_return {};
}

Async<> GotoTabView::RunPass() {
    using PathCell = GotoEnumClickableCell;
    ViewActions actions(CancelToken(), ViewPath(), /*handlesInteractive=*/false, /*deeplinkingAllowed=*/false);
    // Path cells feed two actions, told apart by the enum value given to the click wait: Goto
    // walks the path, OnboardingGoto leads the player along it.
    actions.AddAction<Ref<PathCell>>(
        _clickableCellInstantiator->OnCellClickedAsync<PathCell>(actions.Token(), PathCell::TestEnum::Goto),
        [this](const Ref<PathCell>& cell) { Walk(cell->Item()->name); });
    actions.AddAction<Ref<PathCell>>(
        _clickableCellInstantiator->OnCellClickedAsync<PathCell>(actions.Token(), PathCell::TestEnum::OnboardingGoto),
        [this](const Ref<PathCell>& cell) { LeadAlong(cell->Item()->name); });
    actions.AddAction<Ref<ItemCell>>(
        _onbboardingSequenceCellInstantiator->OnCellClickedAsync<ItemCell>(actions.Token()),
        [this](const Ref<ItemCell>& cell) { return Replay(cell->Item()->name); });
    co_await actions.RunAsync();
}

// Reports one use with the path as the filter value, then navigates. It differs from LeadAlong in
// the handle it reports to and in passing interactive as false.
void GotoTabView::Walk(const std::string& path) const {
    _clickGotoTaskBehaviourHandle->AddValue(1, path);
    AsyncNavigation::Instance()->GoTo(path, /*animated=*/true, /*interactive=*/false, /*autoClose=*/true,
                                      /*deepLink=*/false);
}

void GotoTabView::LeadAlong(const std::string& path) const {
    _clickOnboardingGotoTaskBehaviourHandle->AddValue(1, path);
    Log::Info("Trying onboarding path");
    AsyncNavigation::Instance()->GoTo(path, /*animated=*/true, /*interactive=*/true, /*autoClose=*/true,
                                      /*deepLink=*/false);
}

// The name is taken by value because the coroutine still compares it after a suspension, when the
// caller's string may be gone.
Async<> GotoTabView::Replay(std::string sequenceName) {
    for (const auto& sequence : _onboardingSequence) {
        if (sequence->Name() == sequenceName) {
            sequence->ClearProgress();
            co_await sequence->ForceRun();
        }
    }
}

} // namespace Bramblewick::Samples
