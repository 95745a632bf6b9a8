/*
 * Builds operations on top of `AsyncState`, with coroutines, completion sources and combinators
 * all handing out handles to such a state. Combinators make a new state and settle it from
 * listeners on their inputs. As listeners run inside the settling call, a result passes through a
 * chain of them without waiting for a frame.
 */
#include "engine/async/Async.h"

#include "engine/core/Log.h"

namespace Bramblewick {
namespace {

// A cancelled state has no failure, so it passes silently.
void LogFailure(const AsyncState& ended) {
    if (ended.Failure()) {
        Log::Exception(ended.Failure());
    }
}

} // namespace

AsyncState::Pointer AsyncFrame::MakeDriver(std::coroutine_handle<> handle) {
    _handle = handle;
    auto driver = std::make_shared<Coroutine>();
    // `Adopt` makes this frame the one that `Resume` continues, so its handle must be set before
    // the initial suspend resumes the driver.
    driver->Adopt(*this);
    return driver;
}

Async<> Async<>::promise_type::get_return_object() {
    return Async(MakeDriver(std::coroutine_handle<promise_type>::from_promise(*this)));
}

Async<>::Async() : _state(AsyncState::Make()) {
    _state->Succeed();
}

Async<>::~Async() = default;

void Async<>::Forget() const {
    _state->Listen(LogFailure);
}

void Async<>::OnSuccess(const Living* owner, std::function<void()> action) const {
    // Captures the owner's life, not the owner, so the check is valid after the owner is gone.
    // `owner` itself must not be null.
    _state->Listen([life = owner->Life(), action = std::move(action)](const AsyncState& ended) {
        if (life.IsAlive() && ended.Status() == AsyncStatus::Succeeded) {
            action();
        }
    });
}

CompletionSourceBase::CompletionSourceBase() : _state(AsyncState::Make()) {}

CompletionSourceBase::~CompletionSourceBase() = default;

void CompletionSourceBase::CancelWith(const CancellationToken& token) const {
    // The token gets a weak pointer, so a long-lived token does not keep a pending operation
    // alive.
    auto registration = std::make_shared<CancellationRegistration>(token.Register([weak = std::weak_ptr(_state)] {
        if (const auto state = weak.lock()) {
            state->Cancel();
        }
    }));
    // Takes the callback out of the token once the state settles. The registration is shared
    // because it can only be moved, while a `std::function` must be copyable.
    _state->Listen([registration](const AsyncState&) { registration->Dispose(); });
}

Async<> Delay(double seconds, CancellationToken token) {
    if (seconds < 0) {
        throw std::out_of_range("A delay cannot be negative");
    }
    co_await Seconds(seconds, token);
}

Async<> DelayMilliseconds(int milliseconds, CancellationToken token) {
    // Dividing by 1000.0 keeps the fraction: 250 becomes 0.25, where an integer division would
    // give 0.
    return Delay(milliseconds / 1000.0, std::move(token));
}

Async<> WhenCancelled(const CancellationToken& token) {
    const CompletionSource<> cancelled;
    // Without `Detach` the temporary registration would take the callback out again at the end of
    // this statement. For a default token nothing is registered and the result stays pending.
    token.Register([cancelled] { cancelled.SetResult(); }).Detach();
    return cancelled.AsAsync();
}

Async<> WhenAll(const std::vector<Async<>>& operations) {
    std::vector<AsyncState::Pointer> states;
    for (const Async<>& operation : operations) {
        states.push_back(operation.State());
    }
    return Async<>(AllOf(states));
}

Async<int> WhenAny(const std::vector<Async<>>& operations) {
    auto race = AsyncState::Make();
    if (operations.empty()) {
        race->Fail(std::make_exception_ptr(std::invalid_argument("A race needs at least one operation")));
    }
    for (int index = 0; const Async<>& operation : operations) {
        operation.State()->Listen([race, index](const AsyncState& ended) {
            // The first operation to end settles the race. If index 0 succeeds and index 1 fails
            // later, the race keeps 0 and the failure is only logged.
            if (!race->IsPending()) {
                LogFailure(ended);
            } else if (ended.Status() == AsyncStatus::Succeeded) {
                race->Succeed(AsyncState::Box(index));
            } else {
                race->SettleLike(ended);
            }
        });
        ++index;
    }
    return Async<int>(race);
}

Async<> NextRaise(Event<>& event, const CancellationToken& token) {
    const CompletionSource<> raised;
    // The callback holds the state and the state's listener holds the subscription, so the wait
    // needs no handle to last. Settling, by a raise or by the token, runs the listener and ends
    // the subscription.
    auto subscription = std::make_shared<Subscription>(event.Subscribe([raised] { raised.SetResult(); }));
    raised.AsAsync().State()->Listen([subscription](const AsyncState&) { subscription->Reset(); });
    raised.CancelWith(token);
    return raised.AsAsync();
}

} // namespace Bramblewick
