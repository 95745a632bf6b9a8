#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/Cell.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick {
class Image;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// The picture of an item, with its lock, its order frame, its outline and the badge of a chain's last level.
class CellItemVisual : public Component {
public:
    void Initialise(CellPtr cell, const BoardVisualData& boardVisualData, const ISpriteProvider& spriteManager);
    /// Names the cell that a pending refresh will draw.
    void SetCell(CellPtr cell) { _cell = std::move(cell); }
    /// While a delayed refresh is pending, these two leave the drawing to it.
    void UpdateCell(CellPtr cell, const ISpriteProvider& spriteManager);
    void UpdateCellWithMergeDelay(CellPtr cell, std::shared_ptr<ISpriteProvider> spriteManager, bool mergeIn);
    /// Off lets touches through to what lies beneath.
    void SetTouchable(bool touchable);
    void ShowOutline(bool enable);
    void HighlightCellForOrder(bool highlight);

    static void Describe(Fields<CellItemVisual>& fields);

private:
    Routine DelayedUpdateVisual(float delay, std::shared_ptr<ISpriteProvider> spriteManager);
    void SetVisual(const Cell& cell, const ISpriteProvider& spriteManager);

    Ref<Image> itemVisual;
    Ref<Image> mergeLockedVisual;
    Ref<Image> orderHighlightVisual;
    Ref<SceneObject> _highestLevelItemIcon;
    /// The outline's width.
    float outline = 0;
    float greyscaleAmount = 1;
    float delayMergeInVisualOnMerge = 1;
    float delayMergeOutVisualOnMerge = 1;
    bool updateVisualDelayed = false;
    CellPtr _cell;
};

} // namespace Bramblewick::MergePackage
