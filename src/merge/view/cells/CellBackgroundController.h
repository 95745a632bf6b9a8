/*
 * Ties one grid place to its background picture and to the item view standing on it. The item view
 * can be exchanged at any time through SetCellItem, while the background changes only through
 * UpdateCellBackground.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/Cell.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick::MergePackage {

class CellBackground;
class CellItemController;

/// The view of one place on the grid. It knows which item view stands there now.
class CellBackgroundController : public Component {
public:
    void Initialise(const Cell& cell, Ref<CellItemController> newCellItemController, bool odd,
                    const BoardVisualData& visualData, std::shared_ptr<ISpriteProvider> newSpriteManager);
    void UpdateCellBackground(const Cell& cell);

    [[nodiscard]] const Ref<CellItemController>& GetCellItem() const { return cellItemController; }
    // Changes the reference and nothing else: neither the view's position nor the background is
    // updated.
    void SetCellItem(Ref<CellItemController> view) { cellItemController = std::move(view); }

    static void Describe(Fields<CellBackgroundController>& fields);

private:
    Ref<CellBackground> cellBackground;
    Ref<CellItemController> cellItemController;
    std::shared_ptr<ISpriteProvider> spriteManager;
};

} // namespace Bramblewick::MergePackage
