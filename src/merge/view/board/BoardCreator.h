/*
 * Declares the builder of a board's views, which remembers what it built so that the views can be
 * placed a second time. It can be moved into a routine that runs over later frames, but the
 * creator moved from must not be used again: its counts stay as they were while its vectors are
 * left empty.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "merge/model/board/CellGrid.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/config/ISpriteProvider.h"
#include "merge/view/board/CellViewGrid.h"

namespace Bramblewick {
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class CellBackgroundController;
class CellItemController;
class SelectController;

/// Clones and places the views of one board. The grid is centred on its layers, with cell (0, 0) at the bottom left.
class BoardCreator {
public:
    CellViewGrid CreateBoard(float cellDimension, const CellGrid& cells, const BoardVisualData& visualData,
                             const Ref<CellBackgroundController>& backgroundTemplate,
                             const Ref<CellItemController>& itemTemplate,
                             const std::shared_ptr<ISpriteProvider>& spriteManager,
                             Ref<SceneObject> cellControllerParent, Ref<SceneObject> cellItemControllerParent);
    /// The frame becomes the last child of `parent`.
    static Ref<SelectController> CreateSelect(const Ref<SelectController>& selectTemplate, float dimensions,
                                              const BoardVisualData& boardVisualData,
                                              const ISpriteProvider& spriteManager, const Ref<SceneObject>& parent);
    /// Gives every view its size and position again.
    void InitializeTransforms() const;

private:
    // The centre of a cell, relative to the layer's origin. It reads the stored counts, so these
    // must be set first.
    [[nodiscard]] Vec3 GetLocalPosition(int x, int y, float cellDimension) const;
    static Ref<CellBackgroundController> CreateCellController(const Ref<CellBackgroundController>& original,
                                                              float cellDimension, Vec3 newPosition,
                                                              const Ref<SceneObject>& parent);
    static Ref<CellItemController> CreateCellItemController(const Ref<CellItemController>& original,
                                                            float cellDimension, Vec3 newPosition,
                                                            const Ref<SceneObject>& parent);
    // Shared by the first placing and the second, for ground and item views alike.
    static void InitialiseTransform(SceneObject& currentTransform, float cellDimension, Vec3 localPosition,
                                    const Ref<SceneObject>& parent);

    // Zero until `CreateBoard` has run, so that `InitializeTransforms` on a new creator does
    // nothing.
    int _width = 0;
    int _height = 0;
    Ref<SceneObject> _cellControllerParent;
    Ref<SceneObject> _cellItemControllerParent;
    CellViewGrid _cellControllers;
    // Indexed `[x][y]` like `_cellControllers` and filled in step with it, so the same indices
    // give the two views of one cell.
    std::vector<std::vector<Ref<CellItemController>>> _cellItemControllers;
    // Kept from `CreateBoard`, as `InitializeTransforms` takes no arguments.
    float _cellDimension = 0;
};

} // namespace Bramblewick::MergePackage
