/*
 * Shows the player's items as cells and lets the player add one for a price or remove one after a
 * confirmation. Setup takes over the document's item list by pointer and subscribes to updates, so
 * edits to the list here change the document's list in place. After an edit the cells are brought
 * in line and the document is sent to the server; an update that brings a different list replaces
 * the pointer and refills the cells. Behaviour repeats passes until the pop signal is set, and
 * each pass also guides the player when the path is interactive.
 */
#include "samples/views/ItemTabView.h"

#include "backend/core/userstate/UserStateMethods.h"
#include "economy/EconomyMethods.h"
#include "engine/core/Lists.h"
#include "samples/views/CreateItemView.h"
#include "ui/navigation/actions/AsyncUtils.h"
#include "ui/navigation/stack/AsyncNavigation.h"
#include "ui/navigation/views/AcceptView.h"
#include "ui/navigation/views/InfoView.h"
#include "ui/onboarding/overlays/OnboardingHelper.h"

namespace Bramblewick::Samples {

using namespace Jov::Core::AsyncNavigationSystem;
using Jov::Core::Economy::EconomyMethods;

namespace {

constexpr const char* CreateStep = "PressCreate";
constexpr const char* RemoveStep = "PressRemove";
constexpr float CellSeconds = 0.25f;
// Slightly longer than the hide animation: 0.25 seconds is 250 milliseconds, so the cell has 10
// more before the list changes and the cells are reassigned.
constexpr int RemovalMilliseconds = 260;
constexpr float PauseAfterGuidedTap = 0.5f;

} // namespace

void ItemTabView::Describe(Fields<ItemTabView>& fields) {
    fields.Inherit<BaseTabView>()
        .Add("_addButton", &ItemTabView::_addButton)
        .Add("_addItemPriceLabel", &ItemTabView::_addItemPriceLabel)
        .Add("_addItemPrice", &ItemTabView::_addItemPrice)
        .Add("_clickableCellInstantiator", &ItemTabView::_clickableCellInstantiator)
        .Add("_items", &ItemTabView::_items)
        .Add("_createItemTaskBehaviourHandle", &ItemTabView::_createItemTaskBehaviourHandle)
        .Add("_examplePersistedData", &ItemTabView::_examplePersistedData);
}

BaseTabView& ItemTabView::Setup() {
    // The list has to be in place before UpdateCells reads it. GetOrCreateNew supplies a document
    // even for a player who has none yet.
    _items = _examplePersistedData->GetOrCreateNew()->Items();
    // The container sets its pages up again each time it is shown.
    _examplePersistedData->OnUpdated.Remove(this, &ItemTabView::OnDocumentUpdated);
    _examplePersistedData->OnUpdated.Add(this, &ItemTabView::OnDocumentUpdated);
    UpdateCells();
    _addItemPriceLabel->Setup(_addItemPrice.itemDefinition->CreateItem(_addItemPrice.amount));
    return BaseTabView::Setup();
}

// Refills the cells before the base class resumes, so that they match the list as it is now.
Async<> ItemTabView::Resume() {
    UpdateCells();
    return BaseTabView::Resume();
}

Async<std::any> ItemTabView::Behaviour() {
    while (!PopSignal()) {
        co_await RunPass();
    }
    // An arrow left behind would point at nothing on the next tab.
    OnboardingHelper::Hide();
    co_return {};
}

Async<> ItemTabView::RunPass() {
    // A step that the player cannot perform is forced instead, which consumes it and removes nothing.
    ViewActions actions(CancelToken(), ViewPath(), /*handlesInteractive=*/!AwaitsMissingCell(),
                        /*deeplinkingAllowed=*/false);
    actions.AddAction(_addButton->NextClick(actions.Token()), [this] { return AddItem(); }, CreateStep);
    // The last argument turns the name in a path step into a cell, so a forced "PressRemove:Sword"
    // ends in RemoveCell with the first cell named Sword, or with null when there is none.
    actions.AddAction<Ref<ItemCell>>(
        _clickableCellInstantiator->OnCellClickedAsync<ItemCell>(actions.Token()),
        [this](const Ref<ItemCell>& cell) { return RemoveCell(cell); }, RemoveStep,
        [this](const std::string& name) { return FindItemCellWithName(name); });
    if (ViewPath()->Interactive()) {
        GuidePlayer(actions);
    }
    co_await actions.RunAsync();
}

// True only for an interactive path at the remove step. A step without a name counts as missing,
// just like a name that no cell has.
bool ItemTabView::AwaitsMissingCell() {
    std::optional<std::string> name;
    return ViewPath()->Interactive() && OnboardingHelper::PathMatching(ViewPath(), RemoveStep, name) &&
           !(name && FindItemCellWithName(*name));
}

void ItemTabView::GuidePlayer(ViewActions& actions) {
    // Looks the cell up by name when asked and gives null when there is none, so the arrow's
    // target depends on the cells present at that moment.
    const auto cellObject = [this](const std::string& name) -> Ref<SceneObject> {
        const Ref<ItemCell> cell = FindItemCellWithName(name);
        return cell ? &cell->Object() : nullptr;
    };
    OnboardingHelper::TryShowPath(ViewPath(), CreateStep, Ref(&_addButton->Object()), ArrowDirection::Down);
    OnboardingHelper::TryShowPath(ViewPath(), RemoveStep, cellObject, ArrowDirection::Down);
    // The arrow goes away before any action runs, and a forced action then waits half a second.
    // Capturing the actions by reference works because they live in RunPass until its RunAsync has
    // finished.
    actions.RunBeforeAction([&actions] {
        OnboardingHelper::Hide();
        return actions.WasForced() ? AsyncUtils::Delay(PauseAfterGuidedTap) : Async<>::Completed();
    });
}

void ItemTabView::OnDocumentUpdated(const std::shared_ptr<ExampleUserStateData>& document) {
    // Compares list pointers, not contents. An update that still holds the list shown here changes
    // nothing, which includes the tab's own edits made in place.
    if (document && document->Items() != _items) {
        _items = document->Items();
        UpdateCells();
    }
}

void ItemTabView::UpdateCells() {
    const auto cells = _clickableCellInstantiator->GetInstances<ItemCell>(static_cast<int>(_items->size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Setup((*_items)[i]);
    }
}

Async<> ItemTabView::AddItem() {
    // The tab may have closed during the pause after a guided tap, and could then show no popup for the price.
    if (PopSignal()) {
        co_return;
    }
    // The price is taken before the naming view opens, so a player who cannot pay gets the message
    // and never reaches that view.
    if (!EconomyMethods::Get()->Consume(_addItemPrice)) {
        co_await AsyncNavigation::GetView<InfoView>()->Setup("Cannot afford item").Push();
        co_return;
    }
    // A null result means that no item was made; nothing is then added or stored.
    if (const ExampleItemPtr item =
            co_await AsyncNavigation::GetView<CreateItemView>()->PushForResult<ExampleItemPtr>()) {
        _items->push_back(item);
        // One new cell is enough because the item went to the end of the list, so the cells before
        // it keep their items.
        const Ref<ItemCell> cell = _clickableCellInstantiator->GetNewInstance<ItemCell>();
        cell->Setup(item);
        cell->Show(CellSeconds);
        UpdatePersistedData();
    }
}

Async<> ItemTabView::RemoveCell(Ref<ItemCell> cell) {
    if (!cell) {
        co_return;
    }
    // The server's copy may be adopted during the waits, and hand this cell another item.
    const ExampleItemPtr item = cell->Item();
    // Anything but a confirmed answer leaves the list, the cell and the stored document untouched.
    if (!co_await AsyncNavigation::GetView<AcceptView>()
             ->Setup("Do really want to remove this?")
             .PushForResult<bool>()) {
        co_return;
    }
    cell->Hide(CellSeconds);
    co_await Delay(RemovalMilliseconds, CancelToken());
    // Erases the item remembered before the waits, not the one the cell holds now. UpdateCells
    // must follow because later items move up: with A, B, C and B removed, the second cell now has
    // to show C.
    Lists::EraseFirst(*_items, item);
    UpdateCells();
    UpdatePersistedData();
}

// Searches the existing cells in order, without asking for a particular number of them, and stops
// at the first match. Items that share a name cannot be told apart here.
Ref<ItemCell> ItemTabView::FindItemCellWithName(const std::string& name) {
    Log::Info("Attempting to find cell with name: {0}", name);
    for (const Ref<ItemCell>& cell : _clickableCellInstantiator->GetInstances<ItemCell>()) {
        Log::Info("{0}?", cell->Item()->name);
        if (cell->Item()->name == name) {
            return cell;
        }
    }
    return nullptr;
}

void ItemTabView::UpdatePersistedData() {
    using FernholdApi::UserState::UserStatePersistedDataExtensions::UpdateDataToServer;
    UpdateDataToServer(*_examplePersistedData, [this](ExampleUserStateData& document) {
        document.SetItems(_items);
        // This way of storing leaves the version alone, and a fresh install adopts only a higher one.
        ++document.version;
    });
}

} // namespace Bramblewick::Samples
