#pragma once

#include "economy/items/BaseItemDefinition.h"
#include "economy/views/UIItemView.h"
#include "samples/cells/ItemCell.h"
#include "samples/state/ExampleUserState.h"
#include "tasks/TaskBehaviourHandle.h"
#include "ui/navigation/actions/ViewActions.h"
#include "ui/navigation/cells/ClickableCellInstantiator.h"
#include "ui/navigation/tabs/BaseTabView.h"

namespace Bramblewick::Samples {

/// Lists the items of the player's document. A new one is paid for and then named; a tap on one offers to remove it.
///
/// Path steps: "PressCreate" and "PressRemove:<name>".
class ItemTabView : public Jov::Core::AsyncNavigationSystem::BaseTabView {
public:
    static void Describe(Fields<ItemTabView>& fields);

    using BaseTabView::Setup;
    BaseTabView& Setup() override;
    Async<> Resume() override;
    Async<std::any> Behaviour() override;

private:
    Async<> RunPass();
    /// Whether the path asks the player to tap a cell that does not exist.
    bool AwaitsMissingCell();
    void GuidePlayer(Jov::Core::AsyncNavigationSystem::ViewActions& actions);
    void OnDocumentUpdated(const std::shared_ptr<ExampleUserStateData>& document);

    void UpdateCells();
    /// The price stays paid when the naming is cancelled.
    Async<> AddItem();
    /// Does nothing without a cell.
    Async<> RemoveCell(Ref<ItemCell> cell);
    /// The first one, or none.
    Ref<ItemCell> FindItemCellWithName(const std::string& name);
    void UpdatePersistedData();

    Ref<Button> _addButton;
    Ref<Jov::Core::Economy::UIItemView> _addItemPriceLabel;
    Jov::Core::Economy::LineItem _addItemPrice;
    Ref<Jov::Core::AsyncNavigationSystem::ClickableCellInstantiator> _clickableCellInstantiator;
    /// The document's own list, once the tab is set up.
    std::shared_ptr<ExampleItemList> _items = std::make_shared<ExampleItemList>();
    /// Nothing reports to it.
    std::shared_ptr<JOVTasks::TaskBehaviourHandle> _createItemTaskBehaviourHandle;
    std::shared_ptr<ExampleUserStatePersistedData> _examplePersistedData;
};

} // namespace Bramblewick::Samples
