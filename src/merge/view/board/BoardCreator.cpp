/*
 * Clones a ground view and an item view for every cell, links the two and places them on their
 * separate layers. `CreateBoard` also stores the views, the layers and the cell size, and
 * `InitializeTransforms` later works from these alone, so it must follow `CreateBoard` on the same
 * creator. Both use the same formula for the ground's position, which keeps the two passes in
 * agreement.
 */
#include "merge/view/board/BoardCreator.h"

#include "engine/scene/SceneObject.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

CellViewGrid BoardCreator::CreateBoard(float cellDimension, const CellGrid& cells, const BoardVisualData& visualData,
                                       const Ref<CellBackgroundController>& backgroundTemplate,
                                       const Ref<CellItemController>& itemTemplate,
                                       const std::shared_ptr<ISpriteProvider>& spriteManager,
                                       Ref<SceneObject> cellControllerParent,
                                       Ref<SceneObject> cellItemControllerParent) {
    _width = cells.SizeX();
    _height = cells.SizeY();
    _cellControllerParent = std::move(cellControllerParent);
    _cellItemControllerParent = std::move(cellItemControllerParent);
    _cellDimension = cellDimension;
    // Replaces the columns of an earlier call with empty ones, so the views pushed below start
    // again at row 0.
    _cellControllers.assign(_width, {});
    _cellItemControllers.assign(_width, {});
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            // Both views of a cell start from this one position. They line up on screen only while
            // the two layers share size and place, which `BoardController` sees to.
            const Vec3 position = GetLocalPosition(x, y, cellDimension);
            const auto ground =
                CreateCellController(backgroundTemplate, cellDimension, position, _cellControllerParent);
            const auto view =
                CreateCellItemController(itemTemplate, cellDimension, position, _cellItemControllerParent);
            // The ground is given its item view here, which is how the item is found through the
            // ground afterwards. The odd sum makes a chequered pattern: (0, 0) gives false, (1, 0)
            // and (0, 1) true, (1, 1) false. The cell is dereferenced, so the grid must have one
            // at each position.
            ground->Initialise(*cells.At(x, y), view, (x + y) % 2 == 1, visualData, spriteManager);
            view->Initialise(cells.At(x, y), visualData, spriteManager);
            _cellControllers[x].push_back(ground);
            _cellItemControllers[x].push_back(view);
        }
    }
    // Returns a copy of the grid. The creator keeps its own, which `InitializeTransforms` needs.
    return _cellControllers;
}

Ref<SelectController> BoardCreator::CreateSelect(const Ref<SelectController>& selectTemplate, float dimensions,
                                                 const BoardVisualData& boardVisualData,
                                                 const ISpriteProvider& spriteManager, const Ref<SceneObject>& parent) {
    auto frame = Instantiate(selectTemplate, parent);
    frame->Initialise(dimensions, boardVisualData, spriteManager);
    return frame;
}

void BoardCreator::InitializeTransforms() const {
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            const Vec3 position = GetLocalPosition(x, y, _cellDimension);
            InitialiseTransform(_cellControllers[x][y]->Object(), _cellDimension, position, _cellControllerParent);
            // Its rest position differs from this one only if the item has changed cells since it was made.
            CellItemController& view = *_cellItemControllers[x][y];
            InitialiseTransform(view.Object(), _cellDimension, view.GetDefaultPosition(), _cellItemControllerParent);
        }
    }
}

Vec3 BoardCreator::GetLocalPosition(int x, int y, float cellDimension) const {
    // Puts the middle of the grid at the layer's origin. With 7 columns of 100 the first centre is
    // 50 - 350 = -300, so column 3 lies at 0 and column 6 at 300.
    // `BoardController::GetCellIndices` inverts this formula, so the two must change together.
    const Vec2 firstCentre = cellDimension * 0.5f - cellDimension * Vec2(_width, _height) * 0.5f;
    return {Vec2(x, y) * cellDimension + firstCentre, 0};
}

Ref<CellBackgroundController> BoardCreator::CreateCellController(const Ref<CellBackgroundController>& original,
                                                                 float cellDimension, Vec3 newPosition,
                                                                 const Ref<SceneObject>& parent) {
    auto ground = Instantiate(original, parent);
    InitialiseTransform(ground->Object(), cellDimension, newPosition, parent);
    return ground;
}

Ref<CellItemController> BoardCreator::CreateCellItemController(const Ref<CellItemController>& original,
                                                               float cellDimension, Vec3 newPosition,
                                                               const Ref<SceneObject>& parent) {
    auto view = Instantiate(original, parent);
    InitialiseTransform(view->Object(), cellDimension, newPosition, parent);
    return view;
}

void BoardCreator::InitialiseTransform(SceneObject& currentTransform, float cellDimension, Vec3 localPosition,
                                       const Ref<SceneObject>& parent) {
    currentTransform.SetSizeDelta(Vec2(cellDimension));
    currentTransform.SetParent(parent, Keep::Local);
    // Set after the parent, since the position is meant in that parent's space.
    currentTransform.SetLocalPosition(localPosition);
}

} // namespace Bramblewick::MergePackage
