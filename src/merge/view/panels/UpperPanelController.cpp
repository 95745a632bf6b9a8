/*
 * Keeps the claim button in step with the reward queue and lets claimed items fly from it to the
 * board. A press only asks the VisualController to claim; the button changes when a board update
 * reports that a reward left or joined the queue. The queue is read afresh for each redraw, so no
 * copy of it is held here.
 */
#include "merge/view/panels/UpperPanelController.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "merge/model/board/Cell.h"
#include "merge/view/VisualController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/panels/ClaimRewardButton.h"

namespace Bramblewick::MergePackage {

void UpperPanelController::Describe(Fields<UpperPanelController>& fields) {
    fields.Add("claimRewardButton", &UpperPanelController::claimRewardButton)
        .Add("boardController", &UpperPanelController::boardController);
}

void UpperPanelController::Initialise(VisualController& gameVisualController,
                                      std::shared_ptr<ISpriteProvider> gameSpriteManager) {
    visualController = &gameVisualController;
    spriteManager = std::move(gameSpriteManager);
    // Hides the button, which then stays away until the board is generated or an update changes
    // the queue.
    claimRewardButton->Initialise();
    VisualControllerEventDistributor& distributor = visualController->EventDistributor();
    distributor.OnBoardGenerated.Add(this, &UpperPanelController::UpdateNonInventoryItem);
    distributor.OnBoardUpdated.Add(this, &UpperPanelController::RewardClaimed);
    distributor.OnPlayEnd.Add(this, &UpperPanelController::ResetState);
    claimRewardButton->OnRewardClaim.Add(this, &UpperPanelController::Claim);
}

SceneObject& UpperPanelController::GetClaimButtonRectTransform() const {
    return claimRewardButton->Object();
}

bool UpperPanelController::HasItemToClaim() const {
    // The button is hidden whenever there is no next reward, so its visibility answers the
    // question. The answer is as recent as the last redraw of the button.
    return claimRewardButton->IsActiveAndEnabled();
}

void UpperPanelController::UpdateNonInventoryItem() {
    claimRewardButton->Show(visualController->GetNextReward(), visualController->GetNonInventoryItemsAmount(),
                            *spriteManager);
}

void UpperPanelController::Claim() {
    // Nothing is redrawn here; RewardClaimed does that once the claim has succeeded.
    visualController->ClaimNonInventoryItem();
}

void UpperPanelController::RewardClaimed(ActionType actionType, const CellList& cells) {
    if (actionType == ActionType::PutFromNonInventorySuccess) {
        // Each cell that received an item gets its own flight, and null entries are skipped.
        for (const CellPtr& cell : cells) {
            if (cell) {
                FlyFromButton(*cell);
            }
        }
        UpdateNonInventoryItem();
    } else if (actionType == ActionType::PutToNonInventorySuccess) {
        // The reward went into the queue, so only the icon and count change and nothing flies.
        UpdateNonInventoryItem();
    }
}

void UpperPanelController::FlyFromButton(const Cell& cell) {
    if (const auto view = boardController->GetCellItemController(cell.X(), cell.Y())) {
        // The view is set on the button first, so that its move to the default position starts
        // there. A cell without a view gets no flight.
        view->Object().SetWorldPosition(claimRewardButton->Object().WorldPosition());
        view->MoveToDefaultPosition();
    }
}

void UpperPanelController::ResetState(VisualControllerEventDistributor& eventDistributor) {
    claimRewardButton->ResetState();
    eventDistributor.OnBoardGenerated.RemoveAll(this);
    eventDistributor.OnBoardUpdated.RemoveAll(this);
    eventDistributor.OnPlayEnd.RemoveAll(this);
    // This event belongs to the button and not to the distributor, so it needs its own removal to
    // match Initialise.
    claimRewardButton->OnRewardClaim.RemoveAll(this);
}

} // namespace Bramblewick::MergePackage
