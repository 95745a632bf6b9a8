/*
 * Owns the frames of routines until they are started. `Start` hands the frame to a `Coroutine`
 * shared by the returned handle and the set, then runs it to its first wait.
 */
#include "engine/async/Routine.h"

#include "engine/core/Log.h"

namespace Bramblewick {

Routine Routine::promise_type::get_return_object() {
    const auto frame = std::coroutine_handle<promise_type>::from_promise(*this);
    _handle = frame;
    return Routine(frame);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes to `other` and is destroyed with it.
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

void Routine::await_resume() const {
    if (_frame) {
        _frame.promise().RethrowFailure();
    }
}

bool RoutineHandle::IsRunning() const {
    return _coroutine && _coroutine->CanContinue();
}

void RoutineHandle::Stop() const {
    if (_coroutine) {
        _coroutine->Stop();
    }
}

StateAwaiter<void> RoutineHandle::operator co_await() const {
    auto ended = AsyncState::Make();
    if (_coroutine) {
        // A separate state succeeds however the routine ends, so its failure or cancellation does
        // not reach the one that waits.
        _coroutine->Listen([ended](const AsyncState&) { ended->Succeed(); });
    } else {
        ended->Succeed();
    }
    return {ended};
}

RoutineSet::~RoutineSet() {
    StopAll();
}

RoutineHandle RoutineSet::Start(Routine routine) {
    RoutineHandle handle;
    if (!routine._frame) {
        return handle;
    }
    handle._coroutine = std::make_shared<Coroutine>();
    // Empties `routine`, whose destructor would otherwise destroy the adopted frame.
    handle._coroutine->Adopt(std::exchange(routine._frame, nullptr).promise());
    handle._coroutine->Listen([](const AsyncState& ended) {
        if (ended.Failure()) {
            Log::Exception(ended.Failure());
        }
    });

    std::erase_if(_started, [](const RoutineHandle& started) { return !started._coroutine->IsPending(); });
    // Listed before it runs, so that a `StopAll` called from inside the routine reaches it too.
    _started.push_back(handle);
    handle._coroutine->Resume();
    return handle;
}

void RoutineSet::StopAll() {
    // Moved out first, because stopping can run code that starts routines and so changes the
    // member.
    const std::vector<RoutineHandle> stopped = std::exchange(_started, {});
    // All are marked first, so that none wakes up because it waited for another.
    for (const RoutineHandle& handle : stopped) {
        handle._coroutine->MarkStopped();
    }
    for (const RoutineHandle& handle : stopped) {
        handle.Stop();
    }
}

} // namespace Bramblewick
