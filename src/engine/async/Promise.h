#pragma once

#include "engine/async/Coroutine.h"

#include <concepts>

namespace Bramblewick {

template <class T = void>
class Promise;

/// The part of a `Promise` that does not depend on its value.
class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = default;
    PromiseBase& operator=(const PromiseBase&) = default;
    ~PromiseBase();

    [[nodiscard]] bool IsPending() const { return _state->IsPending(); }
    [[nodiscard]] bool IsResolved() const { return _state->Status() == AsyncStatus::Succeeded; }
    [[nodiscard]] bool IsRejected() const { return _state->Status() == AsyncStatus::Failed; }

    /// Null unless it is rejected.
    [[nodiscard]] const std::exception_ptr& Rejection() const { return _state->Failure(); }
    [[nodiscard]] const AsyncState::Pointer& State() const { return _state; }

    void Reject(std::exception_ptr reason) const { _state->Fail(std::move(reason)); }

    /// Keeps a copy of the static type; in a catch step pass the `std::exception_ptr` on instead.
    template <std::derived_from<std::exception> Exception>
        requires(!std::same_as<Exception, std::exception>)
    void Reject(Exception reason) const {
        Reject(std::make_exception_ptr(std::move(reason)));
    }

protected:
    /// Gets the settled promise and the one that the step has to settle.
    using Step = std::function<void(const AsyncState& from, const AsyncState::Pointer& to)>;

    PromiseBase();
    explicit PromiseBase(AsyncState::Pointer state) : _state(std::move(state)) {}

    /// An outcome without a step is passed on. `owner` may be null.
    AsyncState::Pointer Chain(const Living* owner, Step onResolved, Step onRejected) const;
    AsyncState::Pointer ChainFinally(const Living* owner, std::function<void()> action) const;

    static void Follow(const PromiseBase& leader, const AsyncState::Pointer& follower);
    static const std::exception& AsException(const std::exception_ptr& reason);

    /// Settles `to` by what `call` returns: a promise is followed, anything else becomes the value.
    template <class U, class Call>
    static void SettleBy(const AsyncState::Pointer& to, Call call) {
        using Returned = std::decay_t<decltype(call())>;
        if constexpr (std::is_base_of_v<PromiseBase, Returned>) {
            static_assert(std::is_void_v<U> || std::same_as<Returned, Promise<U>>);
            Follow(call(), to);
        } else if constexpr (std::is_void_v<U>) {
            call();
            to->Succeed();
        } else {
            to->Succeed(AsyncState::Box<U>(call()));
        }
    }

    template <class Handler>
    static decltype(auto) CallWithReason(Handler& handler, const std::exception_ptr& reason) {
        if constexpr (std::invocable<Handler&, const std::exception_ptr&>) {
            return handler(reason);
        } else if constexpr (std::invocable<Handler&, const std::exception&>) {
            return handler(AsException(reason));
        } else {
            return handler();
        }
    }

    template <class U, class Handler>
    static Step RejectedStep(Handler handler) {
        return [handler = std::move(handler)](const AsyncState& from, const AsyncState::Pointer& to) mutable {
            if constexpr (std::is_void_v<decltype(CallWithReason(handler, from.Failure()))>) {
                CallWithReason(handler, from.Failure());
                to->SettleLike(from);
            } else {
                SettleBy<U>(to, [&] { return CallWithReason(handler, from.Failure()); });
            }
        };
    }

    template <class Returned>
    struct Unwrapped {
        using Type = Returned;
    };
    template <class U>
    struct Unwrapped<Promise<U>> {
        using Type = U;
    };

    AsyncState::Pointer _state;
};

/// A result that arrives later, on the main thread. Copies are the same promise. It settles once; later attempts
/// are ignored. A chain lives on when its promises are dropped, and a rejection that nobody handles is silent.
///
/// Steps run inside the settling call, or at once when the promise has settled. A step that throws rejects the
/// promise that it returned. A success step takes the value or nothing; a catch step takes the
/// `std::exception_ptr`, the `const std::exception&` or nothing.
///
/// A step that captures an object names it as its owner. When the owner is gone the chain ends there: neither that
/// step nor any after it runs, and whoever awaits the chain sees `OperationCancelled`.
template <class T>
class Promise : public PromiseBase {
    struct NoValue {};
    using Stored = std::conditional_t<std::is_void_v<T>, NoValue, T>;

public:
    /// A pending one.
    Promise() = default;
    explicit Promise(AsyncState::Pointer state) : PromiseBase(std::move(state)) {}

    static Promise Resolved()
        requires std::is_void_v<T>
    {
        const Promise promise;
        promise.Resolve();
        return promise;
    }

    static Promise Resolved(Stored value) {
        const Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class Reason>
    static Promise Rejected(Reason reason) {
        const Promise promise;
        promise.Reject(std::move(reason));
        return promise;
    }

    /// Resolves once all have, with their values in order, at once for none. Rejects at the first rejection.
    static auto All(const std::vector<Promise>& promises) {
        std::vector<AsyncState::Pointer> states;
        for (const Promise& promise : promises) {
            states.push_back(promise._state);
        }
        if constexpr (std::is_void_v<T>) {
            return Promise(AllOf(states));
        } else {
            return Promise<std::vector<T>>(AllValuesOf<T>(states));
        }
    }

    void Resolve() const
        requires std::is_void_v<T>
    {
        _state->Succeed();
    }

    void Resolve(Stored value) const { _state->Succeed(AsyncState::Box<Stored>(std::move(value))); }

    /// Throws unless it is resolved.
    [[nodiscard]] const Stored& Value() const { return _state->template Value<Stored>(); }

    /// The same outcome without the value.
    [[nodiscard]] Promise<> WithoutValue() const;

    /// Gives a promise of what the step returns; a returned promise is waited for. A rejection skips the step.
    template <class OnResolved>
    auto Then(OnResolved onResolved) const {
        return Then(static_cast<const Living*>(nullptr), std::move(onResolved));
    }

    template <class OnResolved>
    auto Then(const Living* owner, OnResolved onResolved) const {
        using U = ResultOf<OnResolved>;
        return Promise<U>(Chain(owner, ResolvedStep<U>(std::move(onResolved)), nullptr));
    }

    /// With a catch step for this promise's own rejection, which does not see what `onResolved` throws.
    template <class OnResolved, class OnRejected>
        requires(!std::is_convertible_v<OnResolved, const Living*>)
    auto Then(OnResolved onResolved, OnRejected onRejected) const {
        return Then(nullptr, std::move(onResolved), std::move(onRejected));
    }

    template <class OnResolved, class OnRejected>
    auto Then(const Living* owner, OnResolved onResolved, OnRejected onRejected) const {
        using U = ResultOf<OnResolved>;
        return Promise<U>(Chain(owner, ResolvedStep<U>(std::move(onResolved)), RejectedStep<U>(std::move(onRejected))));
    }

    /// A step that returns nothing passes the rejection on. One that returns a value or a promise recovers with it.
    template <class OnRejected>
    Promise Catch(OnRejected onRejected) const {
        return Catch(nullptr, std::move(onRejected));
    }

    template <class OnRejected>
    Promise Catch(const Living* owner, OnRejected onRejected) const {
        return Promise(Chain(owner, nullptr, RejectedStep<T>(std::move(onRejected))));
    }

    /// Runs after either outcome, and passes that on.
    Promise Finally(std::function<void()> action) const { return Finally(nullptr, std::move(action)); }
    Promise Finally(const Living* owner, std::function<void()> action) const {
        return Promise(ChainFinally(owner, std::move(action)));
    }

    /// `Then` for the last step of a chain.
    template <class... Arguments>
    void Done(Arguments... arguments) const {
        Then(std::move(arguments)...);
    }

    StateAwaiter<T> operator co_await() const { return {_state}; }

private:
    template <class Handler>
    static decltype(auto) CallWithValue(Handler& handler, const AsyncState& from) {
        if constexpr (std::invocable<Handler&>) {
            return handler();
        } else {
            return handler(from.Value<Stored>());
        }
    }

    template <class Handler>
    using ResultOf = typename Unwrapped<
        std::decay_t<decltype(CallWithValue(std::declval<Handler&>(), std::declval<const AsyncState&>()))>>::Type;

    template <class U, class Handler>
    static Step ResolvedStep(Handler handler) {
        return [handler = std::move(handler)](const AsyncState& from, const AsyncState::Pointer& to) mutable {
            SettleBy<U>(to, [&] { return CallWithValue(handler, from); });
        };
    }
};

template <class T>
Promise<> Promise<T>::WithoutValue() const {
    return Promise<>(Chain(nullptr, nullptr, nullptr));
}

} // namespace Bramblewick
