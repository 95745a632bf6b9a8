/*
 * Links promises through listeners on their shared states. A chained promise has a fresh state,
 * which is settled by a step, by the earlier outcome or by cancellation.
 */
#include "engine/async/Promise.h"

namespace Bramblewick {

PromiseBase::PromiseBase() : _state(AsyncState::Make()) {}

PromiseBase::~PromiseBase() = default;

AsyncState::Pointer PromiseBase::Chain(const Living* owner, Step onResolved, Step onRejected) const {
    auto next = AsyncState::Make();
    // Keeps the lifetime and not the pointer, since the owner may be gone when the state settles.
    const auto life = owner ? std::optional(owner->Life()) : std::nullopt;
    _state->Listen(
        [next, life, onResolved = std::move(onResolved), onRejected = std::move(onRejected)](const AsyncState& from) {
            const Step& step = from.Status() == AsyncStatus::Succeeded ? onResolved : onRejected;
            // Comes before the choice of a step, so a cancellation runs neither step, and no
            // action of `ChainFinally` either.
            if (from.Status() == AsyncStatus::Cancelled || (life && !life->IsAlive())) {
                next->Cancel();
            } else if (!step) {
                next->SettleLike(from);
            } else {
                try {
                    step(from, next);
                } catch (...) {
                    next->Fail(std::current_exception());
                }
            }
        });
    return next;
}

AsyncState::Pointer PromiseBase::ChainFinally(const Living* owner, std::function<void()> action) const {
    const Step step = [action = std::move(action)](const AsyncState& from, const AsyncState::Pointer& to) {
        action();
        to->SettleLike(from);
    };
    // One step serves both outcomes. If the action throws, `SettleLike` is skipped and `Chain`
    // rejects with the new exception.
    return Chain(owner, step, step);
}

void PromiseBase::Follow(const PromiseBase& leader, const AsyncState::Pointer& follower) {
    leader._state->Listen([follower](const AsyncState& settled) { follower->SettleLike(settled); });
}

// A reason of another type, such as a thrown `int`, is not caught here and leaves as it is.
const std::exception& PromiseBase::AsException(const std::exception_ptr& reason) {
    try {
        std::rethrow_exception(reason);
    } catch (const std::exception& exception) {
        // The pointer keeps the very object alive that is thrown here.
        return exception;
    }
}

} // namespace Bramblewick
