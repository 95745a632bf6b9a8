/*
 * Runs a chain of nested coroutine frames as one operation. `_innermost` is the frame to continue,
 * and `_outer` leads from it back to `_root`. `Resume` runs the chain until it suspends; a settled
 * state or a finished frame wait then calls `Resume` again. `Finish` destroys the root frame and
 * settles the result, and later calls find no root and do nothing.
 */
#include "engine/async/Coroutine.h"

#include "engine/async/CoroutineScheduler.h"
#include "engine/async/Waits.h"

#include <utility>

namespace Bramblewick {
namespace {

bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void Coroutine::Adopt(CoroutineFrame& root) {
    root._driver = this;
    _root = _innermost = &root;
}

void Coroutine::Resume() {
    if (!_root) {
        return;
    }
    // The code resumed below may drop the last handle to this object.
    const auto self = Shared();
    if (CanContinue()) {
        // While this is set `Stop` only leaves its mark, because a frame must not be destroyed
        // while it executes. The check after the resume then finishes it.
        _running = true;
        _innermost->_handle.resume();
        _running = false;
    }
    if (_root->_handle.done() || !CanContinue()) {
        // The exchange has the scheduler track a coroutine once, at its first suspension. One that
        // ends in its first run is never tracked.
        Finish();
    } else if (!std::exchange(_tracked, true)) {
        Service<CoroutineScheduler>().Track(self);
    }
}

void Coroutine::Stop() {
    _stopped = true;
    if (_root && !_running) {
        Finish();
    }
}

bool Coroutine::CanContinue() const {
    // One dead owner anywhere in the chain ends the whole coroutine; frames without an owner are
    // passed over.
    for (const CoroutineFrame* frame = _innermost; frame; frame = frame->_outer) {
        if (frame->_owner && !frame->_owner->IsAlive()) {
            return false;
        }
    }
    return _root && !_stopped;
}

bool Coroutine::Await(AsyncState& state) {
    if (!CanContinue()) {
        // True means staying suspended. Nothing is registered here, so control returns to the
        // driver, which finishes the coroutine.
        return true;
    }
    if (!state.IsPending()) {
        return false;
    }
    state.Listen([self = Shared()](const AsyncState&) { self->Resume(); });
    return true;
}

bool Coroutine::Await(FrameWait& wait) {
    if (!CanContinue()) {
        return true;
    }
    if (wait.Begin()) {
        // `Begin` may itself have stopped the coroutine, so this is asked again before going on.
        return !CanContinue();
    }
    _wait = &wait;
    Service<CoroutineScheduler>().PollIn(wait.Phase(), Shared());
    return true;
}

bool Coroutine::Poll() {
    // After a `Stop` from outside, the frame that holds the wait is gone, so this must be asked
    // before `_wait` is used.
    if (CanContinue()) {
        // The wait's condition lives in the frame and may stop this very coroutine.
        _running = true;
        const bool over = _wait->Poll();
        _running = false;
        if (!over) {
            return true;
        }
    }
    // Cleared before `Resume`, which may begin another wait and set it anew.
    _wait = nullptr;
    Resume();
    return false;
}

std::coroutine_handle<> Coroutine::Enter(CoroutineFrame& inner) {
    inner._driver = this;
    inner._outer = std::exchange(_innermost, &inner);
    return CanContinue() ? inner._handle : std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::Leave(CoroutineFrame& finished) {
    if (!finished._outer) {
        // The root has no waiter. Control falls back to `Resume`, which sees that the root is
        // done.
        return std::noop_coroutine();
    }
    _innermost = finished._outer;
    return CanContinue() ? _innermost->_handle : std::noop_coroutine();
}

std::shared_ptr<Coroutine> Coroutine::Shared() {
    return std::static_pointer_cast<Coroutine>(shared_from_this());
}

void Coroutine::Finish() {
    const auto self = Shared();
    // Cleared first, so that destructors of the frame's locals can call `Stop` or `Resume` without
    // entering here twice.
    CoroutineFrame& root = *std::exchange(_root, nullptr);
    _innermost = nullptr;

    const bool reachedEnd = root._handle.done();
    std::any result = std::move(root._result);
    const std::exception_ptr failure = root._failure;
    // Result and failure live in the frame and are taken out before this. Locals are gone by the
    // time waiters run.
    root._handle.destroy();

    // A frame that did not reach its end was stopped or lost an owner, which counts as cancelled,
    // as does an escaped `OperationCancelled`.
    if (!reachedEnd || (failure && IsCancellation(failure))) {
        Cancel();
    } else if (failure) {
        Fail(failure);
    } else {
        Succeed(std::move(result));
    }
}

void CoroutineFrame::RethrowFailure() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

void CoroutineFrame::OwnBy(const Living* owner) {
    if (owner) {
        _owner = owner->Life();
    }
}

} // namespace Bramblewick
