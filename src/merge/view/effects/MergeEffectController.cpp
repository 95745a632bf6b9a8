/*
 * Follows a drag and marks the dragged item and the item beneath it while the two can merge.
 * CheckMerge runs on each drag event and either shows both effects or clears them.
 * cellOnBoardController remembers the marked target, which tells the next event whether there is
 * an outline to remove. Ending the drag or the game clears the marks through ResetParticles.
 */
#include "merge/view/effects/MergeEffectController.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ParticleEmitter.h"
#include "merge/view/VisualController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/InputController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

namespace {

// Runs again on each drag event over a valid target, so the particles keep up with the moving
// item.
void ShowEffect(const ParticleEmitter& particles, CellItemController& view) {
    view.ShowOutline(true);
    particles.Object().SetWorldPosition(view.Object().WorldPosition());
    particles.Object().SetActive(true);
}

} // namespace

void MergeEffectController::Describe(Fields<MergeEffectController>& fields) {
    fields.Add("inputController", &MergeEffectController::inputController)
        .Add("boardController", &MergeEffectController::boardController)
        .Add("particleSystem1", &MergeEffectController::particleSystem1)
        .Add("particleSystem2", &MergeEffectController::particleSystem2);
}

void MergeEffectController::Initialise(VisualController& gameVisualController) {
    visualController = &gameVisualController;
    visualController->EventDistributor().OnPlayEnd.Add(this, &MergeEffectController::ResetState);
    inputController->OnDrag.Add(this, &MergeEffectController::CheckMerge);
    inputController->OnDragEnd.Add(this, &MergeEffectController::DragEnded);
    ResetParticles();
}

void MergeEffectController::CheckMerge(Vec2 from, Vec2 to) {
    const auto moving = boardController->GetCellItemControllerAtLocalPosition(from);
    const auto target = boardController->GetCellItemControllerAtLocalPosition(to);
    if (moving && target && visualController->CanMerge(from, to)) {
        // Dragging from one valid target straight to another takes the outline off the first
        // before the second is marked. On the same target the outline simply stays.
        if (cellOnBoardController != target) {
            ForgetTarget();
        }
        cellOnBoardController = target;
        ShowEffect(*particleSystem1, *moving);
        ShowEffect(*particleSystem2, *target);
    } else if (cellOnBoardController) {
        ResetParticles();
    }
}

void MergeEffectController::ForgetTarget() {
    // Empties the field as it reads it, so a repeated call does nothing.
    if (const auto target = std::exchange(cellOnBoardController, nullptr)) {
        target->ShowOutline(false);
    }
}

void MergeEffectController::ResetParticles() {
    ForgetTarget();
    particleSystem1->Object().SetActive(false);
    particleSystem2->Object().SetActive(false);
}

void MergeEffectController::ResetState(VisualControllerEventDistributor& eventDistributor) {
    // Clears the effects here because, once the drag handlers are removed, no later drag event
    // would do it.
    ResetParticles();
    eventDistributor.OnPlayEnd.Remove(this, &MergeEffectController::ResetState);
    inputController->OnDrag.Remove(this, &MergeEffectController::CheckMerge);
    inputController->OnDragEnd.Remove(this, &MergeEffectController::DragEnded);
}

} // namespace Bramblewick::MergePackage
