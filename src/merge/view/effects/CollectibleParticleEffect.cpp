/*
 * Turns on the collect effect of items that are collectable and last in their chain. The whole
 * board is scanned once it has been generated; after that, only the cells named in a board update
 * are checked. Both paths end in MarkIfCollectable, which switches the effect on and never off.
 * The subscriptions last until play ends, so another game needs Initialise again.
 */
#include "merge/view/effects/CollectibleParticleEffect.h"

#include "engine/core/Lists.h"
#include "engine/data/Fields.h"
#include "merge/model/board/Cell.h"
#include "merge/view/VisualController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

void CollectibleParticleEffect::Describe(Fields<CollectibleParticleEffect>& fields) {
    fields.Add("boardController", &CollectibleParticleEffect::boardController);
}

void CollectibleParticleEffect::Initialise(VisualController& gameVisualController) {
    visualController = &gameVisualController;
    VisualControllerEventDistributor& distributor = visualController->EventDistributor();
    distributor.OnBoardGenerated.Add(this, &CollectibleParticleEffect::BoardGenerated);
    distributor.OnBoardUpdated.Add(this, &CollectibleParticleEffect::BoardUpdated);
    distributor.OnPlayEnd.Add(this, &CollectibleParticleEffect::ResetState);
}

void CollectibleParticleEffect::BoardGenerated() {
    const CellViewGrid& grid = boardController->GetBackgroundCells();
    for (int x = 0; x < std::ssize(grid); ++x) {
        // Each column is measured by itself, so the columns need not be equally long.
        for (int y = 0; y < std::ssize(grid[x]); ++y) {
            MarkIfCollectable({x, y});
        }
    }
}

void CollectibleParticleEffect::BoardUpdated(ActionType actionType, const CellList& cells) {
    constexpr std::array Arrivals{ActionType::Merged, ActionType::Moved, ActionType::Swapped,
                                  ActionType::PutFromInventorySuccess, ActionType::PutFromNonInventorySuccess};
    // Only actions that can put an item on a cell matter here; the rest leave the effects as they
    // are.
    if (!Lists::Contains(Arrivals, actionType)) {
        return;
    }
    for (const CellPtr& cell : cells) {
        // The list may hold empty entries, which have no position to look up.
        if (cell) {
            MarkIfCollectable(cell->Position());
        }
    }
}

void CollectibleParticleEffect::MarkIfCollectable(Vec2i position) {
    const auto view = boardController->GetCellItemController(position.x, position.y);
    // The order matters: a position without an item view stops here before the view is used, and
    // the chain is looked up only for collectables.
    if (view && view->IsCollectable() && visualController->IsLastInChain(position.x, position.y)) {
        view->ShowCollectEffect(true);
    }
}

void CollectibleParticleEffect::ResetState(VisualControllerEventDistributor& eventDistributor) {
    // Removes by owner, OnPlayEnd included, so no event calls this component after play has ended.
    eventDistributor.OnBoardGenerated.RemoveAll(this);
    eventDistributor.OnBoardUpdated.RemoveAll(this);
    eventDistributor.OnPlayEnd.RemoveAll(this);
}

} // namespace Bramblewick::MergePackage
