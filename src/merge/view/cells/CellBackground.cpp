/*
 * Chooses the tile sprite for a cell from its lock and shows the required level on cells that wait
 * for one. Initialise stores the parity and the tile names, then goes through UpdateCell, which is
 * also the way to show later changes. Two flags remember the lock seen by earlier updates, so that
 * the opening of a cell can be animated.
 */
#include "merge/view/cells/CellBackground.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Bramblewick::MergePackage {

void CellBackground::Describe(Fields<CellBackground>& fields) {
    fields.Add("backgroundImage", &CellBackground::backgroundImage)
        .Add("levelText", &CellBackground::levelText)
        .Add("_grassRevealAnim", &CellBackground::_grassRevealAnim)
        .Add("_grassRevealClip", &CellBackground::_grassRevealClip);
}

void CellBackground::Initialise(const Cell& cell, bool oddNumber, const BoardVisualData& boardVisualData,
                                const ISpriteProvider& spriteManager) {
    odd = oddNumber;
    visualData = boardVisualData;
    UpdateCell(cell, spriteManager);
}

void CellBackground::UpdateCell(const Cell& cell, const ISpriteProvider& spriteManager) {
    // An open cell counts as None here, whatever its condition still holds.
    const UnlockCondition lock = cell.IsLocked() ? cell.Condition().UnlockWith : UnlockCondition::None;
    levelText->Object().SetActive(lock == UnlockCondition::LevelAchieved);
    if (lock == UnlockCondition::LevelAchieved) {
        levelText->SetText(std::to_string(cell.Condition().LevelRequired));
    }
    backgroundImage->SetSprite(spriteManager.GetSprite(TileName(cell)));

    if (lock == UnlockCondition::NeighbourMerge) {
        // Noted while the lock is on, because the new state alone cannot tell that the cell has
        // just opened. The first update of a cell that was open from the start therefore plays
        // nothing.
        _wasNeightbourMerge = true;
        _wasNeighbourMergeV2 = cell.Condition().NeighbourMergeV2;
    } else if (_wasNeightbourMerge && !_wasNeighbourMergeV2) {
        _grassRevealAnim->Play(_grassRevealClip);
        _wasNeightbourMerge = false;
    }
}

// The result refers to a string in the visualData member, so it stays valid after the call. A cell
// locked by Merge looks like an open one.
const std::string& CellBackground::TileName(const Cell& cell) const {
    const CellUnlockConditions& lock = cell.Condition();
    if (!cell.IsLocked() || lock.UnlockWith == UnlockCondition::Merge) {
        return odd ? visualData.OddTileName : visualData.EvenTileName;
    }
    if (lock.UnlockWith == UnlockCondition::NeighbourMerge) {
        return lock.NeighbourMergeV2 ? visualData.LockedByNeighbourMergeV2 : visualData.LockedByNeighbourMerge;
    }
    if (lock.UnlockWith == UnlockCondition::LevelAchieved) {
        return visualData.LockedByLevelTileName;
    }
    throw std::out_of_range("Switch statement broke in " + Object().Name() + ".");
}

} // namespace Bramblewick::MergePackage
