/*
 * Holds one result and tells listeners about it. Success, failure and cancellation all go through
 * `Settle`, which acts once, stores the outcome and then runs the listeners inside the same call.
 * `AllOf` uses such listeners to count down its parts. There is no lock, so callers must stay on
 * one thread.
 */
#include "engine/async/AsyncState.h"

#include "engine/core/Log.h"

#include <utility>

namespace Bramblewick {

AsyncState::Pointer AsyncState::Make() {
    return std::make_shared<AsyncState>();
}

void AsyncState::RequireSuccess() const {
    switch (_status) {
    case AsyncStatus::Succeeded:
        return;
    case AsyncStatus::Failed:
        std::rethrow_exception(_failure);
    case AsyncStatus::Cancelled:
        throw OperationCancelled();
    case AsyncStatus::Pending:
        throw std::logic_error("The result of an operation was read before it had one");
    }
}

bool AsyncState::Succeed(std::any value) {
    return Settle(AsyncStatus::Succeeded, std::move(value), nullptr);
}

bool AsyncState::Fail(std::exception_ptr failure) {
    // A failed state must hold an exception, because `RequireSuccess` rethrows it and rethrowing
    // null is undefined.
    if (!failure) {
        failure = std::make_exception_ptr(std::runtime_error("The operation failed without a reason"));
    }
    return Settle(AsyncStatus::Failed, {}, std::move(failure));
}

bool AsyncState::Cancel() {
    return Settle(AsyncStatus::Cancelled, {}, nullptr);
}

bool AsyncState::SettleLike(const AsyncState& settled) {
    return Settle(settled._status, settled._value, settled._failure);
}

void AsyncState::Listen(Listener listener) {
    if (IsPending()) {
        _listeners.push_back(std::move(listener));
    } else {
        // Uses `weak_from_this` since a state may also be a plain vector element, as in
        // `AllValuesOf`; `shared_from_this` would throw there.
        const Pointer keepAlive = weak_from_this().lock();
        Log::Guarded([&] { listener(*this); });
    }
}

bool AsyncState::Settle(AsyncStatus status, std::any value, std::exception_ptr failure) {
    if (!IsPending()) {
        return false;
    }
    // The outcome is stored before any listener runs, so listeners can read it and a nested
    // attempt to settle returns false.
    _status = status;
    _value = std::move(value);
    _failure = std::move(failure);

    // A listener may drop the last handle to this state.
    const Pointer keepAlive = weak_from_this().lock();
    // The list is emptied first. A listener added during the loop runs at once and does not alter
    // the vector being walked, and all captures are released afterwards.
    for (const Listener& listener : std::exchange(_listeners, {})) {
        Log::Guarded([&] { listener(*this); });
    }
    return true;
}

AsyncState::Pointer AllOf(const std::vector<AsyncState::Pointer>& parts) {
    return AllOf(parts, [] { return std::any(); });
}

AsyncState::Pointer AllOf(const std::vector<AsyncState::Pointer>& parts, std::function<std::any()> collect) {
    auto all = AsyncState::Make();
    if (parts.empty()) {
        all->Succeed(collect());
    }
    // The count starts at the full size, so parts that have settled already cannot bring it to
    // zero early. With three parts it goes 3, 2, 1, 0 and the last success calls `collect`. A part
    // that fails does not count down, so `collect` is then never reached.
    const auto remaining = std::make_shared<size_t>(parts.size());
    for (const AsyncState::Pointer& part : parts) {
        part->Listen([all, remaining, collect](const AsyncState& settled) {
            if (settled.Status() != AsyncStatus::Succeeded) {
                all->SettleLike(settled);
            } else if (--*remaining == 0) {
                all->Succeed(collect());
            }
        });
    }
    return all;
}

} // namespace Bramblewick
