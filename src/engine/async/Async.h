#pragma once

#include "engine/async/Waits.h"

#include <concepts>

namespace Bramblewick {

template <class T = void>
class Async;

/// What the promise types of all `Async`s share.
class AsyncFrame : public CoroutineFrame {
public:
    using CoroutineFrame::CoroutineFrame;

    struct Starting : std::suspend_always {
        Coroutine& Driver;
        void await_suspend(std::coroutine_handle<>) const { Driver.Resume(); }
    };

    Starting initial_suspend() { return {{}, Driver()}; }

protected:
    AsyncState::Pointer MakeDriver(std::coroutine_handle<> handle);
};

/// An operation on the main thread that ends in success, failure or cancellation. Copies are the same operation,
/// and any number of coroutines may await it. An `Async<T>` is an `Async<>` too.
///
/// As a coroutine it starts at once and goes on when its handle is dropped or its object is inactive. Its owner is
/// the object of a method, or else the first parameter, when that is a `Living`, a pointer to one or a `Ref`. Once
/// the owner has ended the coroutine is never resumed: within a frame its locals are destroyed (they must not
/// touch the owner then) and its waiters see `OperationCancelled`. So derive from `Living` in any class whose
/// objects may be destroyed while one of their methods waits.
///
/// Take parameters by value: what a reference points at is usually gone after the first wait. For the same reason a
/// coroutine must not be a lambda with captures.
template <>
class [[nodiscard]] Async<void> {
public:
    struct promise_type : AsyncFrame {
        using AsyncFrame::AsyncFrame;

        Async get_return_object();
        void return_void() {}
    };

    /// One that has succeeded.
    Async();
    explicit Async(AsyncState::Pointer state) : _state(std::move(state)) {}
    Async(const Async&) = default;
    Async& operator=(const Async&) = default;
    ~Async();

    static Async Completed() { return {}; }

    [[nodiscard]] AsyncStatus Status() const { return _state->Status(); }
    [[nodiscard]] bool IsDone() const { return !_state->IsPending(); }
    [[nodiscard]] const AsyncState::Pointer& State() const { return _state; }

    /// Throws unless it has succeeded.
    void Result() const { _state->RequireSuccess(); }

    /// Lets it run unobserved. A failure is logged; a cancellation is not.
    void Forget() const;

    /// Calls `action` once it has succeeded, unless `owner` is gone by then.
    void OnSuccess(const Living* owner, std::function<void()> action) const;

    StateAwaiter<void> operator co_await() const { return {_state}; }

private:
    AsyncState::Pointer _state;
};

/// An operation with a value, of which every waiter gets a copy.
template <class T>
class [[nodiscard]] Async : public Async<void> {
public:
    struct promise_type : AsyncFrame {
        using AsyncFrame::AsyncFrame;

        Async get_return_object() {
            return Async(MakeDriver(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        void return_value(T value) { _result = AsyncState::Box<T>(std::move(value)); }
    };

    /// One that has succeeded with the default value.
    Async() : Async(Completed(T())) {}
    explicit Async(AsyncState::Pointer state) : Async<void>(std::move(state)) {}

    static Async Completed(T value) {
        Async completed(AsyncState::Make());
        completed.State()->Succeed(AsyncState::Box<T>(std::move(value)));
        return completed;
    }

    /// Throws unless it has succeeded.
    [[nodiscard]] const T& Result() const { return State()->template Value<T>(); }

    StateAwaiter<T> operator co_await() const { return {State()}; }
};

/// What all `CompletionSource`s share. Copies are the same source. It completes once; later attempts return false.
/// Waiters resume inside the completing call.
class CompletionSourceBase {
public:
    CompletionSourceBase();
    CompletionSourceBase(const CompletionSourceBase&) = default;
    CompletionSourceBase& operator=(const CompletionSourceBase&) = default;
    ~CompletionSourceBase();

    [[nodiscard]] bool IsDone() const { return !_state->IsPending(); }

    bool SetCancelled() const { return _state->Cancel(); }
    bool SetException(std::exception_ptr failure) const { return _state->Fail(std::move(failure)); }

    template <std::derived_from<std::exception> Exception>
    bool SetException(Exception failure) const {
        return SetException(std::make_exception_ptr(std::move(failure)));
    }

    /// Completes as cancelled when `token` is, which must happen on the main thread.
    void CancelWith(const CancellationToken& token) const;

protected:
    AsyncState::Pointer _state;
};

/// Turns a callback into an `Async`.
template <class T = void>
class CompletionSource : public CompletionSourceBase {
public:
    bool SetResult(T value) const { return _state->Succeed(AsyncState::Box<T>(std::move(value))); }

    Async<T> AsAsync() const { return Async<T>(_state); }
    StateAwaiter<T> operator co_await() const { return {_state}; }
};

template <>
class CompletionSource<void> : public CompletionSourceBase {
public:
    bool SetResult() const { return _state->Succeed(); }

    Async<> AsAsync() const { return Async<>(_state); }
    StateAwaiter<void> operator co_await() const { return {_state}; }
};

/// `Seconds` as an operation that can be stored or raced. A negative time fails with `std::out_of_range`.
Async<> Delay(double seconds, CancellationToken token = {});
Async<> DelayMilliseconds(int milliseconds, CancellationToken token = {});

/// Succeeds inside the call that cancels `token`.
Async<> WhenCancelled(const CancellationToken& token);

/// Succeeds once all have, at once for none. The first failure or cancellation ends it.
Async<> WhenAll(const std::vector<Async<>>& operations);

/// The same, with their values in order.
template <class T>
    requires(!std::is_void_v<T>)
Async<std::vector<T>> WhenAll(const std::vector<Async<T>>& operations) {
    std::vector<AsyncState::Pointer> states;
    for (const Async<T>& operation : operations) {
        states.push_back(operation.State());
    }
    return Async<std::vector<T>>(AllValuesOf<T>(states));
}

/// Yields the index of the first to end, or ends like it when it did not succeed. Among those that have ended
/// already the first listed wins. The others go on; their failures are logged, their cancellations are not.
/// With none it fails with `std::invalid_argument`.
Async<int> WhenAny(const std::vector<Async<>>& operations);

template <class T>
    requires(!std::is_void_v<T>)
Async<int> WhenAny(const std::vector<Async<T>>& operations) {
    return WhenAny(std::vector<Async<>>(operations.begin(), operations.end()));
}

template <std::derived_from<Async<>>... Operations>
Async<> WhenAll(const Operations&... operations) {
    return WhenAll(std::vector<Async<>>{operations...});
}

template <std::derived_from<Async<>>... Operations>
Async<int> WhenAny(const Operations&... operations) {
    return WhenAny(std::vector<Async<>>{operations...});
}

/// Succeeds inside the next `Raise` of `event`, with its argument if it has one. A wait that begins during a
/// `Raise` does not see that one. It stays pending when the event is destroyed.
Async<> NextRaise(Event<>& event, const CancellationToken& token = {});

template <class Argument>
Async<std::decay_t<Argument>> NextRaise(Event<Argument>& event, const CancellationToken& token = {}) {
    const CompletionSource<std::decay_t<Argument>> raised;
    auto subscription =
        std::make_shared<Subscription>(event.Subscribe([raised](Argument value) { raised.SetResult(value); }));
    raised.AsAsync().State()->Listen([subscription](const AsyncState&) { subscription->Reset(); });
    raised.CancelWith(token);
    return raised.AsAsync();
}

} // namespace Bramblewick
