/*
 * Builds the board's views in stages spread over several frames, then answers lookups by cell or
 * by position and toggles the board's slide. `Initialise` sizes the layers, has a `BoardCreator`
 * make the views, and leaves the final placing to a second routine, which ends with the callback.
 * The lookups all go through `GetCellAt`, which does the bounds check for them. `ResetState` stops
 * a build under way and empties the grid, after which the lookups give null until the next build.
 */
#include "merge/view/board/BoardController.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/async/Waits.h"
#include "engine/core/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "merge/model/config/AssetSpriteProvider.h"
#include "merge/model/config/SettingsController.h"
#include "merge/view/TransformExtensions.h"
#include "merge/view/board/BoardCreator.h"
#include "merge/view/board/SelectController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

namespace {

struct BoardEvents {
    // Held by a service and not by the controller, so that the static accessor works without an
    // instance.
    Event<bool> DisplayChange;
};

} // namespace

void BoardController::Describe(Fields<BoardController>& fields) {
    fields.Add("cellBackgroundControllerTemplate", &BoardController::cellBackgroundControllerTemplate)
        .Add("cellItemControllerTemplate", &BoardController::cellItemControllerTemplate)
        .Add("selectControllerTemplate", &BoardController::selectControllerTemplate)
        .Add("_cellControllerParent", &BoardController::_cellControllerParent)
        .Add("_cellItemControllerParent", &BoardController::_cellItemControllerParent)
        .Add("_boardBG", &BoardController::_boardBG)
        .Add("_ordersPanelTransform", &BoardController::_ordersPanelTransform)
        .Method("ChangeBoardDisplay", &BoardController::ChangeBoardDisplay);
}

Event<bool>& BoardController::OnBoardDisplayChange() {
    return Service<BoardEvents>().DisplayChange;
}

// The arguments are taken by value because the routine outlives the call: references could dangle
// by the time it resumes.
Routine BoardController::Initialise(CellGrid cells, BoardVisualData visualData, std::function<void()> callback) {
    co_await NextFrame();
    co_await NextFrame();
    width = cells.SizeX();
    height = cells.SizeY();
    // Cells are square and the width decides their size: a layer 700 wide with 7 columns gives
    // cells of 100. The grid needs at least one column.
    cellDimension = _cellControllerParent->Size().x / static_cast<float>(width);
    LayOutLayers();
    FindClips();

    const auto spriteManager = std::make_shared<AssetSpriteProvider>();
    BoardCreator creator;
    cellControllers = creator.CreateBoard(cellDimension, cells, visualData, cellBackgroundControllerTemplate,
                                          cellItemControllerTemplate, spriteManager, _cellControllerParent,
                                          _cellItemControllerParent);
    selectController =
        BoardCreator::CreateSelect(selectControllerTemplate, cellDimension, visualData, *spriteManager, &Object());
    // The creator moves into the second routine, as it holds the views that are still to be
    // placed. `callback` therefore marks the end of the whole build, not the end of this routine.
    StartRoutine(UpdateBoardPositions(std::move(creator), *_originalY, std::move(callback)));
}

void BoardController::LayOutLayers() {
    // Read once only. The lines below move the layer, so a later build would otherwise start from
    // the moved position.
    if (!_originalY) {
        _originalY = _cellControllerParent->LocalPosition().y;
    }
    const Vec2 size{_cellControllerParent->SizeDelta().x, cellDimension * static_cast<float>(height)};
    // Turns the authored height into a share of the screen: 200 units at a scale of 2 on a screen
    // 2000 pixels high give 0.2. `OnRectChanged` gets the same share from the object's own height,
    // here 1000 units, without the scale.
    AnchorLayers(*_originalY / static_cast<float>(Screen::Height()) * Object().Parent()->WorldScale().y);
    for (const auto& layer : {_cellControllerParent, _cellItemControllerParent}) {
        layer->SetSizeDelta(size);
        // The cells are laid out around the layer's centre, so lifting it by half its height puts
        // the grid's lower edge on the anchor line. Nine rows of 100 make it 900 high and lift it
        // by 450.
        layer->SetAnchoredPosition({0, size.y * 0.5f});
    }
}

void BoardController::AnchorLayers(float anchorLine) {
    for (const auto& layer : {_cellControllerParent, _cellItemControllerParent}) {
        layer->SetAnchors({layer->AnchorMin().x, anchorLine}, {layer->AnchorMax().x, anchorLine});
    }
}

// The anchor line is a share of the height, so a window of another shape would lift the grid off its backdrop.
void BoardController::OnRectChanged() {
    // Before the first build there is no authored height to work from, and a height of zero would
    // divide by zero.
    if (_originalY && Object().Size().y > 0) {
        AnchorLayers(*_originalY / Object().Size().y);
    }
}

void BoardController::FindClips() {
    _boardAnim = Object().Get<ClipPlayer>();
    _boardInAnimClip = _boardAnim->FindClip("BoardAnimIn");
    _boardOutAnimClip = _boardAnim->FindClip("BoardAnimOut");
}

Routine BoardController::UpdateBoardPositions(BoardCreator board, float originalY, std::function<void()> callback) {
    co_await NextFrame();
    co_await NextFrame();
    board.InitializeTransforms();
    // Reaches from the bottom of the object past the grid's top: 900 of grid, 200 below it and a
    // padding of 50 give 1150, centred at 575.
    const float backdropHeight =
        _cellItemControllerParent->SizeDelta().y + originalY + SettingsController::Settings().BoardSettings.TopPadding;
    _boardBG->SetSizeDelta({0, backdropHeight});
    _boardBG->SetAnchoredPosition({0, backdropHeight * 0.5f});

    co_await NextFrame();
    // Keeping the world transform leaves the panel where it stands on screen while its parent
    // changes.
    _ordersPanelTransform->SetParent(&Object(), Keep::World);
    _ordersPanelTransform->MoveToFirst();
    if (callback) {
        callback();
    }
}

void BoardController::ResetState() {
    // First of all, so that an unfinished build does not go on to place views that are destroyed
    // below.
    StopAllRoutines();
    TransformExtensions::DestroyChildrenWithComponent<CellBackgroundController>(*_cellControllerParent);
    TransformExtensions::DestroyChildrenWithComponent<CellItemController>(*_cellItemControllerParent);
    cellControllers.clear();
    // The field is emptied before `UnSelect` raises its event, so a listener that asks for the
    // select controller gets none.
    if (const auto frame = std::exchange(selectController, nullptr)) {
        Destroy(Ref(&frame->Object()));
        frame->UnSelect();
    }
}

Ref<CellBackgroundController> BoardController::GetCellAt(int x, int y) const {
    // `width` and `height` keep their old values after `ResetState`, so the bounds alone would let
    // an index into the empty grid through.
    const bool exists = !cellControllers.empty() && x >= 0 && y >= 0 && x < width && y < height;
    return exists ? cellControllers[x][y] : nullptr;
}

Ref<CellItemController> BoardController::GetCellItemController(int x, int y) const {
    const auto ground = GetCellAt(x, y);
    return ground ? ground->GetCellItem() : nullptr;
}

Ref<CellItemController> BoardController::GetCellItemControllerAtLocalPosition(Vec2 localPosition) const {
    const Vec2i indices = GetCellIndices(localPosition);
    return GetCellItemController(indices.x, indices.y);
}

Vec2i BoardController::GetCellIndices(Vec2 localPosition) const {
    const auto index = [this](float position, int count) {
        // With 7 columns of 100 the first centre lies at -300. A position of -140 is then 1.6
        // cells away from it and rounds to column 2. The result is not limited to the grid.
        const float firstCentre = cellDimension * 0.5f - cellDimension * static_cast<float>(count) * 0.5f;
        return ClampCast<int>(std::nearbyint((position - firstCentre) / cellDimension));
    };
    return {index(localPosition.x, width), index(localPosition.y, height)};
}

void BoardController::ChangeBoardDisplay(bool forceDisplay) {
    // `forceDisplay` only gets past the lock. It does not choose a direction: a forced call on a
    // shown board hides it.
    if (_boardLocked && !forceDisplay) {
        return;
    }
    // The board can be opened before its first build.
    if (!_boardAnim) {
        FindClips();
    }
    if (_boardShown) {
        HideBoard();
    } else {
        ShowBoard();
    }
    _boardShown = !_boardShown;
}

void BoardController::ShowBoard() {
    OnBoardDisplayChange().Raise(true);
    _boardAnim->Play(_boardInAnimClip);
}

void BoardController::HideBoard() {
    OnBoardDisplayChange().Raise(false);
    _boardAnim->Play(_boardOutAnimClip);
}

void BoardController::PlayMergeAnim(int x, int y) {
    if (const auto view = GetCellItemController(x, y)) {
        view->PlayMergeAnim();
    }
}

} // namespace Bramblewick::MergePackage
