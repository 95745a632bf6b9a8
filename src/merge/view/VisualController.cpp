/*
 * Connects the board's views with the merge controller for one play run at a time. Input events go
 * in as cell indices or drag positions turned into them, and the controller's board updates come
 * back through the state machine. Initialise must come first, since the forwarding methods use the
 * merge controller without a check. When the event distributor reports the end of the run,
 * ResetState undoes the subscriptions, so that the same object can serve the next run.
 */
#include "merge/view/VisualController.h"

#include "engine/async/Cancellation.h"
#include "engine/data/Fields.h"
#include "merge/model/MergeController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/InputController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/states/VisualControllerStateMachine.h"

namespace Bramblewick::MergePackage {

// Initialise uses both controllers without a check, so they must be set before it is called.
void VisualController::Describe(Fields<VisualController>& fields) {
    fields.Add("boardController", &VisualController::boardController)
        .Add("inputController", &VisualController::inputController);
}

void VisualController::Initialise(MergeController& newMergeController) {
    // Must come before the members are replaced. If the old run's end is still pending, ResetState
    // runs here and has to find the old merge controller to unsubscribe from it.
    DrainJobs();
    _mergeController = &newMergeController;
    _mergeController->OnBoardGenerated.Add(this, &VisualController::BoardGenerated);
    _mergeController->OnBoardUpdated.Add(this, &VisualController::BoardUpdated);
    // The input controller is not replaced between runs, so each subscription made here needs its
    // matching Remove in ResetState.
    inputController->OnDragStart.Add(this, &VisualController::DragStart);
    inputController->OnDragEnd.Add(this, &VisualController::DragEnd);
    inputController->OnCellClicked.Add(this, &VisualController::CellClicked);
    inputController->OnDragToInventory.Add(this, &VisualController::DragToInventory);
    stateMachine = std::make_shared<VisualControllerStateMachine>(*this, *boardController, newMergeController);
    _eventDistributor = std::make_shared<VisualControllerEventDistributor>(newMergeController);
    _eventDistributor->OnPlayEnd.Add(this, &VisualController::ResetState);
}

VisualControllerEventDistributor& VisualController::EventDistributor() const {
    // Throws only before the first Initialise. ResetState keeps the distributor, so it can still
    // be reached after a run has ended.
    if (!_eventDistributor) {
        throw std::logic_error("The visual controller has not been initialised");
    }
    return *_eventDistributor;
}

void VisualController::DrainJobs() {
    // A listener of the run's end may start the next run, which replaces the member.
    if (const auto distributor = _eventDistributor) {
        distributor->Update();
    }
}

void VisualController::ResetState(VisualControllerEventDistributor& eventDistributor) {
    if (_mergeController) {
        _mergeController->OnBoardGenerated.Remove(this, &VisualController::BoardGenerated);
        _mergeController->OnBoardUpdated.Remove(this, &VisualController::BoardUpdated);
    }
    inputController->OnDragStart.Remove(this, &VisualController::DragStart);
    inputController->OnDragEnd.Remove(this, &VisualController::DragEnd);
    inputController->OnCellClicked.Remove(this, &VisualController::CellClicked);
    inputController->OnDragToInventory.Remove(this, &VisualController::DragToInventory);
    // Uses the distributor that raised the event, not the member, which may already belong to
    // another run.
    eventDistributor.OnPlayEnd.Remove(this, &VisualController::ResetState);
    // The build has to stop before the board is reset, or it could go on filling a cleared board
    // and then announce it as created.
    _boardBuild.Stop();
    boardController->ResetState();
}

void VisualController::BoardGenerated(const CellGrid& cells, const BoardVisualData& visualData) {
    // The board is built in a routine, and the callback finishes the work. Input gets the
    // background cells before BoardCreated is raised, so listeners find a board that is ready for
    // input. The handle is kept so that ResetState can stop the build.
    _boardBuild = StartRoutine(boardController->Initialise(cells, visualData, [self = Ref(this)] {
        self->inputController->Initialise(self->boardController->GetBackgroundCells());
        OnBoardCreated().Raise();
    }));
}

void VisualController::BoardUpdated(const BoardUpdate& updatedCells) {
    // A nested listener may start the next run, which replaces the member.
    const auto machine = stateMachine;
    machine->Execute(updatedCells);
}

void VisualController::DragStart(Vec2 from) {
    // The position may hold no item, in which case only the selection is cleared.
    if (const auto view = boardController->GetCellItemControllerAtLocalPosition(from)) {
        view->DragStart();
    }
    _mergeController->Unselect();
}

void VisualController::DragEnd(Vec2 from, Vec2 to) {
    // The view is looked up where the drag began, and before HandleDrag, because after the board
    // has changed that position may hold another item or none.
    EndDragAt(from);
    _mergeController->HandleDrag(boardController->GetCellIndices(from), boardController->GetCellIndices(to));
}

void VisualController::CellClicked(int x, int y) {
    _mergeController->HandleTap(x, y);
}

void VisualController::DragToInventory(Vec2 position) {
    // This is the position of the item's cell on the board, since the next line takes the cell to
    // store from it. The drag ends first for the same reason as in DragEnd.
    EndDragAt(position);
    _mergeController->PutToInventory(boardController->GetCellIndices(position));
}

void VisualController::EndDragAt(Vec2 position) {
    if (const auto view = boardController->GetCellItemControllerAtLocalPosition(position)) {
        view->DragEnd();
    }
}

void VisualController::SellCell(const Cell& cell) {
    _mergeController->SellItem(cell.X(), cell.Y());
}

void VisualController::UndoSell() {
    _mergeController->UndoSell();
}

void VisualController::SpeedUpProducer(const Cell& cell) {
    _mergeController->SpeedUpProducer(cell.X(), cell.Y());
}

void VisualController::SelectCell(const Cell& cell) {
    _mergeController->Select(cell.X(), cell.Y());
}

void VisualController::UnselectCell() {
    _mergeController->Unselect();
}

bool VisualController::CanMerge(Vec2 from, Vec2 to) const {
    // Converts positions just as DragEnd does, so the question concerns the same two cells that a
    // drop would use.
    return _mergeController->CanMerge(boardController->GetCellIndices(from), boardController->GetCellIndices(to));
}

bool VisualController::IsLastInChain(int x, int y) const {
    return _mergeController->IsLastInChain(x, y);
}

PlayerMergeChainPtr VisualController::GetMergeChain(const std::string& key) const {
    return _mergeController->GetMergeChain(key);
}

const std::vector<PlayerMergeChainPtr>& VisualController::GetAllChains() const {
    return _mergeController->GetAllChains();
}

InventoryData VisualController::GetInventory() const {
    return _mergeController->GetInventory();
}

void VisualController::RemoveItemFromInventory(const std::string& id) {
    _mergeController->PlaceFromInventory(id);
}

void VisualController::BuyInventorySlot() {
    _mergeController->BuyInventorySlot();
}

std::optional<InventoryItem> VisualController::GetNextReward() const {
    return _mergeController->GetNextNonInventoryItem();
}

int VisualController::GetNonInventoryItemsAmount() const {
    return _mergeController->GetNonInventoryItemsAmount();
}

void VisualController::ClaimNonInventoryItem() {
    _mergeController->ClaimNonInventoryItem();
}

const OrderList& VisualController::GetCurrentOrders() const {
    // Passed on by reference and not copied here, so a caller that completes orders while walking
    // the list should take its own copy first.
    return _mergeController->GetOrdersList();
}

const OrderList& VisualController::GetWorldOrders() const {
    return _mergeController->GetWorldOrders();
}

void VisualController::OrderComplete(const std::string& key) {
    _mergeController->CompleteOrder(key);
}

void VisualController::MergeAll() {
    // The merging is started but not awaited, so this returns without a result and the merges may
    // still be under way.
    _mergeController->TryMergeAll().Forget();
}

Async<MergeHint> VisualController::GetMergeSuggestion(CancellationToken cancellationToken) {
    // The search stops when either the caller cancels or the merge controller's own token does.
    // The token is taken here, before the wait, so it stays that of the run in which the search
    // began.
    const auto linked = CancellationSource::Linked({cancellationToken, _mergeController->CancellationToken()});
    try {
        const MergeHint hint = co_await _mergeController->GetMergeSuggestion(linked.Token());
        linked.Dispose();
        co_return hint;
    } catch (...) {
        // Cancellation or failure can leave the wait by an exception, so the linked source is
        // released on this path too before the caller gets the same exception.
        linked.Dispose();
        throw;
    }
}

} // namespace Bramblewick::MergePackage
