/*
 * Keeps shared pointers to coroutines, the tracked ones in one list and those that wait on the
 * frame loop in a list per phase. Each phase polls its own list, and the check for orphans is
 * registered ahead of those polls. Shutdown and destruction both drop whatever is still tracked.
 */
#include "engine/async/CoroutineScheduler.h"

#include <utility>

namespace Bramblewick {

CoroutineScheduler::CoroutineScheduler() {
    Runtime& runtime = Runtime::Current();
    runtime.AddFrameStep(FramePhase::Waiting, this, [this] { DropOrphans(); });
    for (size_t phase = 0; phase < _waitingByPhase.size(); ++phase) {
        runtime.AddFrameStep(static_cast<FramePhase>(phase), this, [this, phase] { Poll(_waitingByPhase[phase]); });
    }
    runtime.AddShutdownStep(ShutdownPhase::Waiting, this, [this] { DropAll(); });
}

CoroutineScheduler::~CoroutineScheduler() {
    DropAll();
}

void CoroutineScheduler::Track(std::shared_ptr<Coroutine> coroutine) {
    _suspended.push_back(std::move(coroutine));
}

void CoroutineScheduler::PollIn(FramePhase phase, std::shared_ptr<Coroutine> coroutine) {
    _waitingByPhase.at(static_cast<size_t>(phase)).push_back(std::move(coroutine));
}

// The count is fixed up front, so a wait appended during the loop is first polled next time.
// Finished entries are only emptied until the end, which keeps the indices ahead valid.
void CoroutineScheduler::Poll(Coroutines& waiting) {
    // By index: whatever resumes here may append its next wait.
    for (size_t i = 0, count = waiting.size(); i < count; ++i) {
        if (!waiting[i]->Poll()) {
            waiting[i].reset();
        }
    }
    std::erase(waiting, nullptr);
}

void CoroutineScheduler::DropOrphans() {
    for (size_t i = 0, count = _suspended.size(); i < count; ++i) {
        if (!_suspended[i]->CanContinue()) {
            _suspended[i]->Stop();
        }
    }
    // Also lets go of coroutines that have ended by themselves.
    std::erase_if(_suspended, [](const auto& coroutine) { return !coroutine->IsPending(); });
}

void CoroutineScheduler::DropAll() {
    // Stopping can run code that tracks another coroutine. That one lands in the emptied member,
    // and the next round drops it.
    while (!_suspended.empty()) {
        const Coroutines dropped = std::exchange(_suspended, {});
        // All are marked first, so that none wakes up to the cancellation of another.
        for (const auto& coroutine : dropped) {
            coroutine->MarkStopped();
        }
        for (const auto& coroutine : dropped) {
            coroutine->Stop();
        }
    }
}

} // namespace Bramblewick
