/*
 * Draws a cell's item from the cell's state, with SetVisual as the one place that reads that
 * state. A refresh reaches it at once through UpdateCell or later through DelayedUpdateVisual, and
 * updateVisualDelayed keeps more than one such routine from being pending. Both paths draw
 * whatever _cell holds at that moment. Initialise comes first, since it supplies the sprites for
 * the lock and the order frame.
 */
#include "merge/view/cells/CellItemVisual.h"

#include "engine/async/Waits.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage {

void CellItemVisual::Describe(Fields<CellItemVisual>& fields) {
    fields.Add("itemVisual", &CellItemVisual::itemVisual)
        .Add("mergeLockedVisual", &CellItemVisual::mergeLockedVisual)
        .Add("orderHighlightVisual", &CellItemVisual::orderHighlightVisual)
        .Add("_highestLevelItemIcon", &CellItemVisual::_highestLevelItemIcon)
        .Add("outline", &CellItemVisual::outline)
        .Add("greyscaleAmount", &CellItemVisual::greyscaleAmount)
        .Add("delayMergeInVisualOnMerge", &CellItemVisual::delayMergeInVisualOnMerge)
        .Add("delayMergeOutVisualOnMerge", &CellItemVisual::delayMergeOutVisualOnMerge);
}

void CellItemVisual::Initialise(CellPtr cell, const BoardVisualData& boardVisualData,
                                const ISpriteProvider& spriteManager) {
    mergeLockedVisual->SetSprite(spriteManager.GetSprite(boardVisualData.LockedByMerge));
    orderHighlightVisual->SetSprite(spriteManager.GetSprite(boardVisualData.IncompleteOrderCellHighlight));
    orderHighlightVisual->SetEnabled(false);
    UpdateCell(std::move(cell), spriteManager);
}

void CellItemVisual::SetTouchable(bool touchable) {
    itemVisual->SetHitTarget(touchable);
}

void CellItemVisual::UpdateCell(CellPtr cell, const ISpriteProvider& spriteManager) {
    SetCell(std::move(cell));
    if (!updateVisualDelayed) {
        SetVisual(*_cell, spriteManager);
    }
}

void CellItemVisual::UpdateCellWithMergeDelay(CellPtr cell, std::shared_ptr<ISpriteProvider> spriteManager,
                                              bool mergeIn) {
    SetCell(std::move(cell));
    // The first call starts the routine; a further call before it has drawn only swaps the cell,
    // and its own delay and sprite provider go unused. With a delay of 1 second and a second call
    // after 0.4, the second cell is drawn at 1 second.
    if (!std::exchange(updateVisualDelayed, true)) {
        const float delay = mergeIn ? delayMergeInVisualOnMerge : delayMergeOutVisualOnMerge;
        StartRoutine(DelayedUpdateVisual(delay, std::move(spriteManager)));
    }
}

// Holds a share of the provider, so that it outlives the wait. _cell is read after the wait, which
// is how a cell set in the meantime gets drawn, and it must not be null then.
Routine CellItemVisual::DelayedUpdateVisual(float delay, std::shared_ptr<ISpriteProvider> spriteManager) {
    co_await Seconds(delay);
    SetVisual(*_cell, *spriteManager);
    updateVisualDelayed = false;
}

void CellItemVisual::SetVisual(const Cell& cell, const ISpriteProvider& spriteManager) {
    const ItemPtr& item = cell.Item();
    // A locked cell shows its item only if a merge unlocks it, and then in grey together with the
    // lock. Under another unlock condition the item stays hidden, and an empty cell shows neither.
    const bool mergeLocked = item && cell.IsLocked() && cell.Condition().UnlockWith == UnlockCondition::Merge;
    const bool shown = item && (!cell.IsLocked() || mergeLocked);
    // A refresh drops the outline, so a caller that still wants it has to ask again.
    ShowOutline(false);
    mergeLockedVisual->SetEnabled(mergeLocked);
    itemVisual->SetEnabled(shown);
    if (shown) {
        itemVisual->SetSprite(spriteManager.GetSprite(item->Config().IconName));
        itemVisual->SetGreyscale(mergeLocked ? greyscaleAmount : 0);
    }
    if (!item) {
        _highestLevelItemIcon->SetActive(false);
    } else if (!cell.IsLocked() && !item->Config().IsProducer) {
        // The badge shows on an unlocked item that has no next one in the hosted merge model.
        _highestLevelItemIcon->SetActive(!Surroundings::HostedController().MergeModel().HaveNextItem(*item));
    }
}

void CellItemVisual::ShowOutline(bool enable) {
    itemVisual->OutlineWidth = enable ? outline : 0;
}

void CellItemVisual::HighlightCellForOrder(bool highlight) {
    if (highlight != orderHighlightVisual->IsActiveAndEnabled()) {
        orderHighlightVisual->SetEnabled(highlight);
    }
}

} // namespace Bramblewick::MergePackage
