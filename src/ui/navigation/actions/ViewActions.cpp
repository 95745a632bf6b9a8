/*
 * Decides which of several registered blocks gets to run its action. Blocks are added first and
 * bound to the race's token; the run then either forces the block that the path's current step
 * names, or starts all triggers and takes the first to complete. The decision ends the race, which
 * cancels and drops the token source, before the hook and the chosen action run. A cancelled
 * parent reaches the blocks through the linked source.
 */
#include "ui/navigation/actions/ViewActions.h"

#include "engine/core/Log.h"
#include "ui/navigation/stack/ViewPath.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

// The source is linked to the member, as the parameter has been moved from by then, so
// `_parentToken` must stay declared ahead of it.
ViewActions::ViewActions(CancellationToken parentToken, ViewPathPtr forcePath, bool handlesInteractive,
                         bool deeplinkingAllowed)
    : _parentToken(std::move(parentToken)),
      _cancellationTokenSource(CancellationSource::Linked(_parentToken)),
      _forcePath(std::move(forcePath)),
      _handlesInteractive(handlesInteractive),
      _deeplinkingAllowed(deeplinkingAllowed) {}

CancellationToken ViewActions::Token() const {
    if (!_cancellationTokenSource) {
        throw std::logic_error("This race has ended; the next one needs a ViewActions of its own");
    }
    return _cancellationTokenSource->Token();
}

ViewActions& ViewActions::SetDefaultVerification(Verification defaultVerification) {
    _defaultVerification = std::move(defaultVerification);
    if (_defaultVerification) {
        _defaultVerificationValue = _defaultVerification();
    }
    return *this;
}

ViewActions& ViewActions::RunBeforeAction(ViewAction<> beforeActionFunc) {
    _beforeActionFunc = std::move(beforeActionFunc);
    return *this;
}

void ViewActions::AddAction(Trigger<> trigger, ViewAction<> action, const Verification& verification, PathName path) {
    if (IsValid(verification)) {
        AddBlock(std::move(path)).Setup(std::move(trigger), std::move(action));
    }
}

void ViewActions::AddAction(Trigger<> trigger, ViewAction<> action, PathName path) {
    AddAction(std::move(trigger), std::move(action), Verification(), std::move(path));
}

void ViewActions::AddAction(Trigger<> trigger, const Ref<ViewController>& viewController,
                            const Verification& verification) {
    const auto push = [viewController] { return viewController->Push(); };
    // The view must exist even when its verification fails, since the name is read before that is
    // asked.
    AddAction(std::move(trigger), push, verification, viewController->Object().Name());
}

// With a default, either check is enough: a default of false and an own check of true admit the
// block, but a default of false without an own check does not.
bool ViewActions::IsValid(const Verification& verification) const {
    if (_defaultVerification) {
        return (verification && verification()) || _defaultVerificationValue;
    }
    return !verification || verification();
}

ActionBlock& ViewActions::AddBlock(PathName path) {
    // Fetched first, so that an ended race throws before a block is added.
    const CancellationToken token = Token();
    return _actionBlocks.emplace_back(std::make_shared<ActionBlock>(std::move(path)))->SetCancellationToken(token);
}

Async<> ViewActions::RunAsync() {
    if (Token().IsCancelled()) {
        EndRace();
        co_return;
    }
    try {
        const std::shared_ptr<ActionBlock> forced = FindForcedBlock();
        co_await (forced ? Force(forced) : Race());
    } catch (...) {
        // A failing trigger must still cancel the others. Once the race is decided this does
        // nothing.
        EndRace();
        throw;
    }
}

std::shared_ptr<ActionBlock> ViewActions::FindForcedBlock() const {
    // The completed path is ruled out before its current step is dereferenced below.
    if (!_forcePath || _forcePath->Completed() || (_forcePath->Deeplink() && !_deeplinkingAllowed)) {
        return nullptr;
    }
    const std::string step = *_forcePath->CurrentStep();
    const auto found = std::ranges::find_if(_actionBlocks, [&step](const auto& block) {
        return block->PathName() && ViewPath::StepNames(step, *block->PathName());
    });
    return found == _actionBlocks.end() ? nullptr : *found;
}

Async<> ViewActions::Force(std::shared_ptr<ActionBlock> block) {
    Log::Info("Force running action block with path name: {0}", *block->PathName());
    // A step without a value stands for itself.
    const std::string step = *_forcePath->CurrentStep();
    const std::string value = ViewPath::StepValue(step).value_or(step);
    ViewAction<> action = [block, value] { return block->ForceGetActionTask(value); };
    bool performed = true;
    if (_forcePath->Interactive() && _handlesInteractive) {
        action = co_await block->OnInvokeAsync();
        // Has to come before `EndRace`, after which `Token` throws. A cancelled wait or a result
        // other than the step's runs nothing and does not consume the path.
        performed = !Token().IsCancelled() && block->ResultMatchesForcePath(value);
    }
    EndRace();
    if (performed) {
        _wasForced = true;
        co_await _beforeActionFunc();
        // Comes before the action, so that whatever the action starts on the same path finds this
        // step already consumed.
        co_await _forcePath->Consume();
        co_await action();
    }
}

Async<> ViewActions::Race() {
    if (_actionBlocks.empty()) {
        // Keeps a loop of empty races from spinning without ever yielding.
        co_await NextFrame();
        co_return;
    }
    std::vector<Async<ViewAction<>>> waits;
    for (const auto& block : _actionBlocks) {
        waits.push_back(block->OnInvokeAsync());
    }
    const ViewAction<> action = waits[co_await WhenAny(waits)].Result();
    EndRace();
    // The action is empty when the result check refused the value. The parent is asked because the
    // race's own token is gone.
    if (action && !_parentToken.IsCancelled()) {
        co_await _beforeActionFunc();
        co_await action();
    }
}

void ViewActions::EndRace() {
    // Emptied before cancelling, so that a listener that gets back here finds the race already
    // ended.
    if (const auto source = std::exchange(_cancellationTokenSource, std::nullopt)) {
        source->Cancel();
        source->Dispose();
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
