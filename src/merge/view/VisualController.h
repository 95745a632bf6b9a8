#pragma once

#include "engine/async/Async.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/BoardUpdate.h"
#include "merge/model/board/CellGrid.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/inventory/InventoryData.h"
#include "merge/model/items/PlayerMergeChain.h"
#include "merge/model/orders/Order.h"
#include "merge/model/surroundings/IBoardView.h"
#include "merge/view/VisualControllerEventDistributor.h"

namespace Bramblewick::MergePackage {

class BoardController;
class InputController;
class MergeController;
class VisualControllerStateMachine;

/// The hub between the model of a play run and the board's views: it turns input into the model's actions, and has the
/// model's updates played on the board. Positions are local to the board's item layer.
class VisualController : public Component {
public:
    /// The board's views have been built and take input.
    static Event<>& OnBoardCreated() { return IBoardView::OnBoardCreated(); }

    /// Call it before every run, ahead of the other views. It first finishes the previous run's end if that is due.
    void Initialise(MergeController& newMergeController);
    /// That of the latest run. Throws before `Initialise`.
    [[nodiscard]] VisualControllerEventDistributor& EventDistributor() const;

    void SellCell(const Cell& cell);
    void UndoSell();
    void SpeedUpProducer(const Cell& cell);
    void SelectCell(const Cell& cell);
    void UnselectCell();
    [[nodiscard]] bool CanMerge(Vec2 from, Vec2 to) const;
    [[nodiscard]] bool IsLastInChain(int x, int y) const;
    /// Null for an unknown chain key.
    [[nodiscard]] PlayerMergeChainPtr GetMergeChain(const std::string& key) const;
    [[nodiscard]] const std::vector<PlayerMergeChainPtr>& GetAllChains() const;

    [[nodiscard]] InventoryData GetInventory() const;
    void RemoveItemFromInventory(const std::string& id);
    void BuyInventorySlot();
    [[nodiscard]] std::optional<InventoryItem> GetNextReward() const;
    [[nodiscard]] int GetNonInventoryItemsAmount() const;
    void ClaimNonInventoryItem();

    [[nodiscard]] const OrderList& GetCurrentOrders() const;
    [[nodiscard]] const OrderList& GetWorldOrders() const;
    void OrderComplete(const std::string& key);

    void MergeAll();
    /// The first mergeable pair. None when there is none, the token is cancelled or the run ends.
    Async<MergeHint> GetMergeSuggestion(CancellationToken cancellationToken);

    static void Describe(Fields<VisualController>& fields);

protected:
    void OnUpdate() override { DrainJobs(); }

private:
    void DrainJobs();
    void BoardGenerated(const CellGrid& cells, const BoardVisualData& visualData);
    void BoardUpdated(const BoardUpdate& updatedCells);
    void DragStart(Vec2 from);
    void DragEnd(Vec2 from, Vec2 to);
    void CellClicked(int x, int y);
    void DragToInventory(Vec2 position);
    void EndDragAt(Vec2 position);
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    Ref<BoardController> boardController;
    Ref<InputController> inputController;
    Ref<MergeController> _mergeController;
    std::shared_ptr<VisualControllerStateMachine> stateMachine;
    std::shared_ptr<VisualControllerEventDistributor> _eventDistributor;
    RoutineHandle _boardBuild;
};

} // namespace Bramblewick::MergePackage
