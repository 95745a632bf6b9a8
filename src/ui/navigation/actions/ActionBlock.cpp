/*
 * Ties a trigger to the action it should lead to, as one entrant in a race. Setup stores both,
 * OnInvokeAsync starts the trigger and waits on `core`, and the action is returned for the caller
 * to run. Dispose, called directly or through the token, ends the wait.
 */
#include "ui/navigation/actions/ActionBlock.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

ActionBlock& ActionBlock::Setup(Trigger<> trigger, ViewAction<> action) {
    _actionFunc = std::move(action);
    _interactionFunc = [this, trigger = std::move(trigger)] {
        // The raw `this` is only used while ContinueAfter holds a locked pointer to the block.
        ContinueAfter(trigger.Start(cancellationToken), [this](const AsyncState&) { Invoke(); });
    };
    return *this;
}

// Drops the continuation if the block is gone or disposed, or if the trigger failed or was
// cancelled. The block must be owned by a shared_ptr, or the weak pointer is empty and nothing
// follows.
void ActionBlock::ContinueAfter(const Async<>& trigger, AsyncState::Listener continuation) {
    trigger.Forget();
    trigger.State()->Listen([weak = weak_from_this(), continuation = std::move(continuation)](const AsyncState& ended) {
        const auto self = weak.lock();
        if (self && !self->isDisposed && ended.Status() == AsyncStatus::Succeeded) {
            continuation(ended);
        }
    });
}

ActionBlock& ActionBlock::SetCancellationToken(const CancellationToken& token) {
    cancellationToken = token;
    registration = token.Register([weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            self->Dispose();
        }
    });
    return *this;
}

// A disposed block starts no trigger and keeps its cancelled `core`. The action comes back after a
// cancellation too, so a result does not show that this block won.
Async<ViewAction<>> ActionBlock::OnInvokeAsync() {
    if (!isDisposed) {
        // Reset first, so that a trigger which is complete already counts.
        core = {};
        _interactionFunc();
    }
    try {
        co_await core;
    } catch (const OperationCancelled&) {
        // Losing is no failure: the race itself knows why it has ended.
    }
    co_return GetResult();
}

ViewAction<> ActionBlock::GetResult() const {
    // Without a check the action always counts; a check that says no yields an empty action.
    return !_verifyAfterResultFunc || _verifyAfterResultFunc() ? _actionFunc : ViewAction<>();
}

Async<> ActionBlock::ForceGetActionTask(const std::string& path) const {
    return _pathToActionFunc ? _pathToActionFunc(path) : _actionFunc();
}

bool ActionBlock::ResultMatchesForcePath(const std::string& path) const {
    return !_resultMatchesForcePath || _resultMatchesForcePath(path);
}

void ActionBlock::Dispose() {
    // The flag is set before the cancellation, so a repeated call does nothing and late triggers
    // are ignored.
    if (!std::exchange(isDisposed, true)) {
        registration.Dispose();
        core.SetCancelled();
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
