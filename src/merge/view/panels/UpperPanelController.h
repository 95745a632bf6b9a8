/*
 * Declares the component that links the claim button, the board's item views and the reward queue
 * behind the VisualController.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/BoardUpdate.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick {
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class BoardController;
class ClaimRewardButton;
class VisualController;
class VisualControllerEventDistributor;

/// Offers the reward queue on the claim button, from which a claimed item flies to its cell.
class UpperPanelController : public Component {
public:
    // Uses claimRewardButton at once, so that reference must be set before the call.
    void Initialise(VisualController& gameVisualController, std::shared_ptr<ISpriteProvider> gameSpriteManager);
    // Returns the button's scene object itself.
    [[nodiscard]] SceneObject& GetClaimButtonRectTransform() const;
    // Judged by whether the button is showing, not by asking the queue.
    [[nodiscard]] bool HasItemToClaim() const;

    static void Describe(Fields<UpperPanelController>& fields);

private:
    void UpdateNonInventoryItem();
    void Claim();
    // Reacts to successful moves out of and into the queue, and ignores other actions.
    void RewardClaimed(ActionType actionType, const CellList& cells);
    void FlyFromButton(const Cell& cell);
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    Ref<ClaimRewardButton> claimRewardButton;
    Ref<BoardController> boardController;
    Ref<VisualController> visualController;
    std::shared_ptr<ISpriteProvider> spriteManager;
};

} // namespace Bramblewick::MergePackage
