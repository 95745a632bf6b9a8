/*
 * Slides two bars to the same height in timed steps and sets the instruction label. `Show` and
 * `Hide` let `PlanSlide` work out the starting height and the change per step, then `SlideTo`
 * moves both bars through `SetBarHeight`. `_shown` changes only after a slide has finished.
 */
#include "ui/onboarding/overlays/GameplaySceneBorders.h"

#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

constexpr int StepMilliseconds = 10;

} // namespace

void GameplaySceneBorders::Describe(Fields<GameplaySceneBorders>& fields) {
    fields.Inherit<HandleView>()
        .Add("_topBorder", &GameplaySceneBorders::_topBorder)
        .Add("_bottomBorder", &GameplaySceneBorders::_bottomBorder)
        .Add("_bottomInstructions", &GameplaySceneBorders::_bottomInstructions)
        .Add("_animTime", &GameplaySceneBorders::_animTime)
        .Add("_defaultMoveUnits", &GameplaySceneBorders::_defaultMoveUnits);
}

Ref<GameplaySceneBorders> GameplaySceneBorders::Instance() {
    return AsyncNavigation::GetView<GameplaySceneBorders>();
}

Async<> GameplaySceneBorders::Show(float moveUnitsOverride, std::optional<std::string> instructionsText) {
    // An override of 0 means the default, and a negative height becomes 0.
    const float units = std::max(0.0f, moveUnitsOverride == 0 ? _defaultMoveUnits : moveUnitsOverride);
    PlanSlide(0, units);
    if (_shown) {
        co_return;
    }
    co_await SlideTo(units, step);
    // Set after the slide, so the text appears once the bars have their full height. Without a
    // text the label keeps what it has.
    if (instructionsText) {
        _bottomInstructions->SetText(*instructionsText);
    }
    _shown = true;
}

Async<> GameplaySceneBorders::Hide() {
    // The present height is both the start and the whole distance, so the way back fits any height
    // the bars were given.
    const float height = _topBorder->SizeDelta().y;
    PlanSlide(height, height);
    _bottomInstructions->SetText("");
    if (_shown) {
        co_await SlideTo(0, -step);
        _shown = false;
    }
}

void GameplaySceneBorders::PlanSlide(float fromHeight, float distance) {
    movingSizeDelta = {0, fromHeight};
    millisecs = _animTime * 1000;
    // With 0.2 seconds and 100 units, 200 ms make 20 steps of 5 units. A time of 0 gives a step of
    // 0, and `SlideTo` then skips its loop and sets the final height at once.
    step = millisecs > 0 ? distance / (millisecs / StepMilliseconds) : 0;
}

// The pace is a parameter because a call that overlaps this slide plans its own, and that may be 0.
Async<> GameplaySceneBorders::SlideTo(float height, float heightPerStep) {
    // Positive while the goal still lies ahead, in either direction: from 5 down to 0 by -5 gives
    // 25, and at 0 it gives 0.
    while ((height - movingSizeDelta.y) * heightPerStep > 0) {
        co_await DelayMilliseconds(StepMilliseconds);
        SetBarHeight(movingSizeDelta.y + heightPerStep);
    }
    // The last step can pass the goal: 100 units in 25 ms make steps of 40, which reach 120 before
    // this sets 100.
    SetBarHeight(height);
}

void GameplaySceneBorders::SetBarHeight(float height) {
    movingSizeDelta = {0, height};
    _topBorder->SetSizeDelta(movingSizeDelta);
    _bottomBorder->SetSizeDelta(movingSizeDelta);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
