/*
 * Suggests a merge when the player has been idle for a while, then repeats the hint at intervals.
 * timeHolder is the time of the next hint: OnUpdate waits for it, requests a pair asynchronously
 * and sets the next time, while player input and board updates push it back through ResetTimer. A
 * cancellation token ties each request to the idle period in which it began, so a late answer is
 * dropped. Nudge then moves the two views towards each other.
 */
#include "merge/view/effects/MergeSuggestions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "merge/view/VisualController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/InputController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick::MergePackage {

void MergeSuggestions::Describe(Fields<MergeSuggestions>& fields) {
    fields.Add("timeToSuggestAfterLastInput", &MergeSuggestions::timeToSuggestAfterLastInput)
        .Add("timeBetweenSuggestions", &MergeSuggestions::timeBetweenSuggestions)
        .Add("inputController", &MergeSuggestions::inputController)
        .Add("boardController", &MergeSuggestions::boardController);
}

void MergeSuggestions::Initialise(VisualController& gameVisualController) {
    visualController = &gameVisualController;
    // Takes any arguments, so one handler fits events with different signatures. It is registered
    // under this component, which is how ResetState can remove it.
    const auto playerActed = [this](const auto&...) { PlayerActed(); };
    visualController->EventDistributor().OnPlayEnd.Add(this, &MergeSuggestions::ResetState);
    visualController->EventDistributor().OnBoardUpdated.Add(this, playerActed);
    inputController->OnDrag.Add(this, playerActed);
    inputController->OnDragStart.Add(this, playerActed);
    inputController->OnDragEnd.Add(this, playerActed);
    inputController->OnCellClicked.Add(this, playerActed);
    inputController->OnDragToInventory.Add(this, playerActed);
    cancellationTokenSource = CancellationSource();
    ResetTimer();
    mergeSuggestion = {};
    initialised = true;
}

void MergeSuggestions::ForceMergeSuggestion() {
    StopHint();
    _forceSuggestion = true;
    // A time in the past makes the next update show a hint at once. Until then _forceSuggestion
    // keeps PlayerActed from pushing it back.
    timeHolder = Time::Now() - 2 * Time::Delta();
}

void MergeSuggestions::OnUpdate() {
    if (!initialised || Time::Now() < timeHolder) {
        return;
    }
    // ResetTimer leaves the source cancelled, and a token taken from it would reject its own
    // answer, so a new request needs a new source.
    if (cancellationTokenSource.IsCancelled()) {
        cancellationTokenSource = CancellationSource();
    }
    ShowMergeSuggestion(cancellationTokenSource.Token()).Forget();
    _forceSuggestion = false;
    // With 5 seconds after input and 3 between hints, input at 10 leads to hints at about 15 and
    // 18.
    timeHolder = Time::Now() + timeBetweenSuggestions;
}

void MergeSuggestions::PlayerActed() {
    if (!_forceSuggestion) {
        ResetTimer();
    }
}

void MergeSuggestions::ResetTimer() {
    cancellationTokenSource.Cancel();
    StopHint();
    timeHolder = Time::Now() + timeToSuggestAfterLastInput;
}

void MergeSuggestions::StopHint() {
    // Clears the flag as it reads it, so the views are put back once per hint and not on every
    // input.
    if (!std::exchange(showingMergeSuggestions, false)) {
        return;
    }
    for (const auto& view : mergeSuggestion) {
        if (view) {
            view->ResetMergeSuggestion();
        }
    }
}

Async<> MergeSuggestions::ShowMergeSuggestion(CancellationToken token) {
    MergeHint pair;
    try {
        pair = co_await visualController->GetMergeSuggestion(token);
    } catch (const std::exception& failure) {
        // A failed search is logged and leaves the pair empty, so it only costs this hint.
        Log::Error(failure.what());
    }
    // The player may have acted during the wait, so the token is checked after it.
    if (pair && !token.IsCancelled()) {
        Nudge(*pair->front(), *pair->back());
    }
}

void MergeSuggestions::Nudge(const Cell& firstCell, const Cell& secondCell) {
    const auto first = boardController->GetCellItemController(firstCell.X(), firstCell.Y());
    const auto second = boardController->GetCellItemController(secondCell.X(), secondCell.Y());
    if (!first || !second) {
        return;
    }
    // Remembered so that StopHint can put both views back.
    mergeSuggestion = {first, second};
    // Aims at rest positions, since a view's current position may be partway through a movement.
    first->ShowMergeSuggestionToPosition(second->GetDefaultPosition());
    second->ShowMergeSuggestionToPosition(first->GetDefaultPosition());
    showingMergeSuggestions = true;
}

void MergeSuggestions::ResetState(VisualControllerEventDistributor& eventDistributor) {
    // Stops OnUpdate from asking for hints until Initialise runs again.
    initialised = false;
    showingMergeSuggestions = false;
    mergeSuggestion = {};
    timeHolder = 0;
    eventDistributor.OnPlayEnd.RemoveAll(this);
    eventDistributor.OnBoardUpdated.RemoveAll(this);
    inputController->OnDrag.RemoveAll(this);
    inputController->OnDragStart.RemoveAll(this);
    inputController->OnDragEnd.RemoveAll(this);
    inputController->OnCellClicked.RemoveAll(this);
    inputController->OnDragToInventory.RemoveAll(this);
}

} // namespace Bramblewick::MergePackage
