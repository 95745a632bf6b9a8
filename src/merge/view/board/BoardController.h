#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/CellGrid.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/surroundings/IBoardView.h"
#include "merge/view/board/CellViewGrid.h"

namespace Bramblewick {
class Clip;
class ClipPlayer;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class BoardCreator;
class CellBackgroundController;
class CellItemController;
class SelectController;

/// Builds and lays out the views of the board's cells, finds them again, and slides the board in and out.
/// It starts hidden. Its object fills the screen, has its pivot at the bottom and carries the clips "BoardAnimIn" and
/// "BoardAnimOut".
class BoardController : public Component, public IBoardView {
public:
    /// Whether the board is coming or going. `BoardShown` still gives the old state meanwhile.
    static Event<bool>& OnBoardDisplayChange();

    /// Builds the views over five frames, then calls back.
    Routine Initialise(CellGrid cells, BoardVisualData visualData, std::function<void()> callback);
    /// Destroys the views.
    void ResetState();

    /// These three give none off the grid, and while there are no views.
    [[nodiscard]] Ref<CellBackgroundController> GetCellAt(int x, int y) const;
    [[nodiscard]] Ref<CellItemController> GetCellItemController(int x, int y) const;
    [[nodiscard]] Ref<CellItemController> GetCellItemControllerAtLocalPosition(Vec2 localPosition) const;
    /// The cell nearest to a point of the item layer; it may lie off the grid.
    [[nodiscard]] Vec2i GetCellIndices(Vec2 localPosition) const;
    /// Empty while there are no views.
    [[nodiscard]] const CellViewGrid& GetBackgroundCells() const { return cellControllers; }
    /// None while there are no views.
    [[nodiscard]] const Ref<SelectController>& GetSelectController() const { return selectController; }

    [[nodiscard]] bool BoardShown() const override { return _boardShown; }
    void ChangeBoardDisplay(bool forceDisplay) override;
    /// The lock guards `ChangeBoardDisplay` and nothing else.
    void LockBoard() { _boardLocked = true; }
    void UnlockBoard() { _boardLocked = false; }
    void PlayMergeAnim(int x, int y) override;

    static void Describe(Fields<BoardController>& fields);

protected:
    void OnRectChanged() override;

private:
    void LayOutLayers();
    void AnchorLayers(float anchorLine);
    void FindClips();
    Routine UpdateBoardPositions(BoardCreator board, float originalY, std::function<void()> callback);
    void ShowBoard();
    void HideBoard();

    Ref<CellBackgroundController> cellBackgroundControllerTemplate;
    Ref<CellItemController> cellItemControllerTemplate;
    Ref<SelectController> selectControllerTemplate;
    Ref<SceneObject> _cellControllerParent;
    Ref<SceneObject> _cellItemControllerParent;
    Ref<SceneObject> _boardBG;
    Ref<SceneObject> _ordersPanelTransform;

    Ref<ClipPlayer> _boardAnim;
    std::shared_ptr<Clip> _boardInAnimClip;
    std::shared_ptr<Clip> _boardOutAnimClip;
    Ref<SelectController> selectController;
    CellViewGrid cellControllers;
    int width = 0;
    int height = 0;
    float cellDimension = 0;
    bool _boardShown = false;
    bool _boardLocked = false;
    /// Where the layers were authored, before the first build moved them: the grid's lower edge.
    std::optional<float> _originalY;
};

} // namespace Bramblewick::MergePackage
