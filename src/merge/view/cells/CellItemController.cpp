/*
 * Stands between the board and the components that make up one item view, and passes most calls on
 * to the component in charge. What it adds is the cell: its lock and removal mark help decide
 * whether the view can be dragged, and its item whether the picture takes touches. Initialise must
 * run before the methods that read the cell or the sprite provider. The flight to a target outside
 * the cells is done here, by one routine for position and one for scale.
 */
#include "merge/view/cells/CellItemController.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "merge/model/config/SettingsController.h"
#include "merge/view/cells/CellInput.h"
#include "merge/view/cells/CellItemMovement.h"
#include "merge/view/cells/CellItemProducerVisual.h"
#include "merge/view/cells/CellItemReadyToCollectEffect.h"
#include "merge/view/cells/CellItemScale.h"
#include "merge/view/cells/CellItemVisual.h"
#include "merge/view/cells/CellMergeSuggestionVisual.h"
#include "merge/view/cells/CellOrderHighlightController.h"
#include "merge/view/cells/ScreenPoint.h"

namespace Bramblewick::MergePackage {

// The cell and the sprite provider are not listed, because they come in through Initialise.
void CellItemController::Describe(Fields<CellItemController>& fields) {
    fields.Add("cellItemVisual", &CellItemController::cellItemVisual)
        .Add("cellItemMovement", &CellItemController::cellItemMovement)
        .Add("cellInput", &CellItemController::cellInput)
        .Add("cellItemScale", &CellItemController::cellItemScale)
        .Add("cellItemProducerVisual", &CellItemController::cellItemProducerVisual)
        .Add("cellMergeSuggestionVisual", &CellItemController::cellMergeSuggestionVisual)
        .Add("cellOrderHighlightController", &CellItemController::cellOrderHighlightController)
        .Add("cellReadyToCollectEffect", &CellItemController::cellReadyToCollectEffect)
        .Add("_mergeAnim", &CellItemController::_mergeAnim)
        .Add("_onMergedAnimClip", &CellItemController::_onMergedAnimClip);
}

// The events live in CellInput, so a listener can be added as soon as cellInput is set, even
// before Initialise.
Event<CellItemController&, const PointerEvent&>& CellItemController::OnTouchDown() const {
    return cellInput->OnTouchDown;
}

Event<Vec2, const PointerEvent&>& CellItemController::OnTouchUp() const {
    return cellInput->OnTouchUp;
}

Event<CellItemController&>& CellItemController::OnClick() const {
    return cellInput->OnClick;
}

void CellItemController::Initialise(CellPtr newCell, const BoardVisualData& boardVisualData,
                                    std::shared_ptr<ISpriteProvider> newSpriteManager) {
    cell = std::move(newCell);
    spriteManager = std::move(newSpriteManager);
    cellInput->Initialise(*this);
    cellItemVisual->Initialise(cell, boardVisualData, *spriteManager);
    UpdateCellDefaultPosition(Object().LocalPosition());
    // The movement clears its curved flag before it raises this event, so UpdateTouchable then
    // finds the item landed and lets it take touches again.
    cellItemMovement->OnMoveFinished.Add(this, &CellItemController::UpdateTouchable);
    UpdateTouchable();
    cellItemProducerVisual->Initialise(cell);
    cellOrderHighlightController->Initialise(*this, *cellItemVisual);
    cellReadyToCollectEffect->Initialise();
}

void CellItemController::UpdateCell(CellPtr newCell) {
    cell = std::move(newCell);
    cellItemVisual->SetCell(cell);
    UpdateTouchable();
    // The producer visual works out only in Initialise whether it has an unlocked producer, so it
    // has to run again for the new cell.
    cellItemProducerVisual->Initialise(cell);
    // An effect shown for the former cell must not carry over to the new one.
    cellReadyToCollectEffect->ShowEffect(false);
}

// An item that sets off on top of its producer would swallow the next quick tap there, and one that has left the cell
// must let touches through.
void CellItemController::UpdateTouchable() {
    cellItemVisual->SetTouchable(cell->Item() && !cellItemMovement->IsMovingCurved());
}

// The stored cell stays as it is, so the touch, lock and producer checks go on with the one from
// UpdateCell.
void CellItemController::UpdateCellVisual(const CellPtr& newCell, bool mergeDelay, bool mergeIn) {
    if (mergeDelay) {
        cellItemVisual->UpdateCellWithMergeDelay(newCell, spriteManager, mergeIn);
    } else {
        cellItemVisual->UpdateCell(newCell, *spriteManager);
    }
}

// The movement and the merge suggestion both work from the rest position, so they must be told
// together.
void CellItemController::UpdateCellDefaultPosition(Vec3 defaultPosition) {
    cellItemMovement->SetDefaultPosition(defaultPosition);
    cellMergeSuggestionVisual->SetDefaultPosition(defaultPosition);
}

void CellItemController::FollowInput(Vec2 position) {
    // The lock is checked here because the movement component knows nothing of cells.
    if (!cell->IsLocked()) {
        cellItemMovement->FollowInput(position);
    }
}

void CellItemController::MoveToDefaultPosition() {
    cellItemMovement->MoveToDefaultPosition();
}

void CellItemController::MoveTowardsPosition(Vec2 position) {
    cellItemMovement->MoveTowardsPosition(position);
}

void CellItemController::MoveCurvedTowardsDefaultPosition() {
    cellItemMovement->MoveCurvedTowardsDefaultPosition();
    // Must follow the call above, which sets the curved flag that switches touches off.
    UpdateTouchable();
}

void CellItemController::MoveTowardsDefaultPositionWorldProducer() {
    cellItemMovement->MoveTowardsDefaultPositionWorldProducer();
}

void CellItemController::AnimateToWorld(float delay, Ref<SceneObject> target, bool worldTransform,
                                        FlightCallback callback) {
    // Both routines wait for the same delay and then run side by side. The callback depends on the
    // position alone, so the scale may still be changing when it is called.
    StartRoutine(AnimateToPosition(delay, std::move(target), worldTransform, std::move(callback)));
    StartRoutine(UpdateScale(delay));
}

// The target and the callback are taken by value, because the routine goes on after its caller has
// returned and references to them could dangle.
Routine CellItemController::AnimateToPosition(float delay, Ref<SceneObject> target, bool worldTransform,
                                              FlightCallback callback) {
    co_await Seconds(delay);
    const BoardToWorldSettings settings = SettingsController::Settings().BoardToWorldSettings;
    // Read after the delay, so the flight begins where the view is by then.
    const Vec3 start = Object().WorldPosition();
    // It follows a moving camera or target, and stays with the last point of one that is gone.
    const auto follow = [&](Vec3 last) {
        return !target ? last : worldTransform ? ScreenPointOf(*target) : target->WorldPosition();
    };
    // Without a target from the outset, the end equals the start and the view stays in place for
    // the whole flight time.
    Vec3 end = follow(start);
    Object().MoveToLast();
    for (float elapsed = 0; elapsed < settings.MovementTime;) {
        end = follow(end);
        elapsed += Time::Delta();
        // The start is fixed while the end may move. With a MovementTime of 0.5, an elapsed time
        // of 0.25 asks the curve for 0.5; if that gives 0.6, a flight from x 0 to 100 is at 60.
        // The last step may ask beyond 1, as 0.55 / 0.5 = 1.1.
        Object().SetWorldPosition(
            LerpUnclamped(start, end, settings.MovementCurve.Evaluate(elapsed / settings.MovementTime)));
        co_await NextFrame();
    }
    // Puts the view exactly on the target, whatever value the curve ended on. A MovementTime of 0
    // skips the loop and comes straight here.
    Object().SetWorldPosition(end);
    // The callback gets its own copy of the pointer, so it can give this view another cell while
    // its argument still names the old one.
    callback(*this, CellPtr(cell), start);
}

Routine CellItemController::UpdateScale(float delay) {
    co_await Seconds(delay);
    const BoardToWorldSettings settings = SettingsController::Settings().BoardToWorldSettings;
    // No final scale is set after the loop, so the view keeps the curve's value at or just past 1.
    for (float elapsed = 0; elapsed < settings.ScaleTime;) {
        elapsed += Time::Delta();
        const float scale = settings.ScaleCurve.Evaluate(elapsed / settings.ScaleTime);
        Object().SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
}

void CellItemController::PlayMergeInAnim() {
    cellItemScale->PlayMergeInAnim();
}

void CellItemController::PlayMergeOutAnim() {
    cellItemScale->PlayMergeOutAnim();
}

void CellItemController::PlayMergeAnim() {
    // The player is optional. A running animation is stopped first, so that merges in quick
    // succession each start it afresh.
    if (_mergeAnim) {
        _mergeAnim->Stop();
        _mergeAnim->SetDefaultClip(_onMergedAnimClip);
        _mergeAnim->Play();
    }
}

void CellItemController::ShowOutline(bool enableOutline) {
    cellItemVisual->ShowOutline(enableOutline);
}

void CellItemController::ShowMergeSuggestionToPosition(Vec2 position) {
    cellMergeSuggestionVisual->ShowMergeSuggestionToPosition({position, 0});
}

void CellItemController::ResetMergeSuggestion() {
    cellMergeSuggestionVisual->ResetMergeSuggestion();
}

void CellItemController::OrderHighlight(bool highlight) {
    cellOrderHighlightController->Highlight(highlight);
}

void CellItemController::DragStart() {
    cellOrderHighlightController->DragStart();
}

void CellItemController::DragEnd() {
    cellOrderHighlightController->DragEnd();
}

void CellItemController::ShowCollectEffect(bool show) {
    cellReadyToCollectEffect->ShowEffect(show);
}

// CellInput asks this before it reports a press, so a refusal here also keeps a drag from
// starting.
bool CellItemController::CanBeMoved() const {
    return cellItemMovement->CanBeMoved() && !cell->IsLocked() && !cell->MarkedForRemoval();
}

// True for every kind of move, following a finger included, whereas CanBeMoved refuses only on the
// way back.
bool CellItemController::IsMoving() const {
    return cellItemMovement->IsMoving();
}

Vec3 CellItemController::GetDefaultPosition() const {
    return cellItemMovement->DefaultPosition();
}

} // namespace Bramblewick::MergePackage
