#pragma once

#include "engine/async/Async.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/Cell.h"

namespace Bramblewick::MergePackage {

class BoardController;
class CellItemController;
class InputController;
class VisualController;
class VisualControllerEventDistributor;

/// While the player is idle, nudges a mergeable pair towards each other again and again.
class MergeSuggestions : public Component {
public:
    static constexpr int SUGGESTION_ITEM_COUNT = 2;

    void Initialise(VisualController& gameVisualController);
    /// Starts the search for a pair in the next frame, whatever the player does until then.
    void ForceMergeSuggestion();

    static void Describe(Fields<MergeSuggestions>& fields);

protected:
    void OnUpdate() override;

private:
    void PlayerActed();
    void ResetTimer();
    void StopHint();
    Async<> ShowMergeSuggestion(CancellationToken token);
    void Nudge(const Cell& firstCell, const Cell& secondCell);
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    float timeToSuggestAfterLastInput = 0;
    float timeBetweenSuggestions = 0;
    Ref<InputController> inputController;
    Ref<BoardController> boardController;
    Ref<VisualController> visualController;
    /// When the next hint is due, in game time.
    double timeHolder = 0;
    bool initialised = false;
    bool showingMergeSuggestions = false;
    bool _forceSuggestion = false;
    std::array<Ref<CellItemController>, SUGGESTION_ITEM_COUNT> mergeSuggestion;
    CancellationSource cancellationTokenSource;
};

} // namespace Bramblewick::MergePackage
