/*
 * Passes a cell and the sprite provider on to the background picture, and holds the provider so
 * that later updates need only the cell. Initialise must come first, with a provider that is not
 * null, since both methods dereference it.
 */
#include "merge/view/cells/CellBackgroundController.h"

#include "engine/data/Fields.h"
#include "merge/view/cells/CellBackground.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

void CellBackgroundController::Describe(Fields<CellBackgroundController>& fields) {
    fields.Add("cellBackground", &CellBackgroundController::cellBackground);
}

void CellBackgroundController::Initialise(const Cell& cell, Ref<CellItemController> newCellItemController, bool odd,
                                          const BoardVisualData& visualData,
                                          std::shared_ptr<ISpriteProvider> newSpriteManager) {
    cellItemController = std::move(newCellItemController);
    spriteManager = std::move(newSpriteManager);
    // Uses the member, because the parameter was emptied by the move above.
    cellBackground->Initialise(cell, odd, visualData, *spriteManager);
}

void CellBackgroundController::UpdateCellBackground(const Cell& cell) {
    cellBackground->UpdateCell(cell, *spriteManager);
}

} // namespace Bramblewick::MergePackage
