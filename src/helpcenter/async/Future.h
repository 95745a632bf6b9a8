/*
 * Passes the result of background work to callbacks on the main thread. A future goes from
 * Pending, by way of Processing when `Process` is used, to Success or Error. The value or error is
 * written before the atomic state, so a thread that sees a final state can read the result. Early
 * callbacks wait in two lists that are flushed through the dispatcher, and later ones are
 * dispatched directly. The lists have no lock, so registering and flushing both belong on the main
 * thread.
 */
#pragma once

#include "engine/async/ThreadPool.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "helpcenter/async/Dispatcher.h"

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

namespace Bramblewick::JovCenterTool {

// Success and Error are final. `Assign` and `Fail` go there straight from Pending.
enum class FutureState { Pending, Processing, Success, Error };

template <class T>
class IFuture;

/// A function of a future. Two are equal when they name the same method of one object, or one is a copy of the other.
template <class T>
class FutureCallback {
public:
    using Function = std::function<void(IFuture<T>&)>;

    // The constraint leaves copies to the copy constructor instead of wrapping a callback in
    // another one. The key is the address of the shared function, so copies are equal, while two
    // callbacks made separately from the same lambda are not. Reading `_function` here relies on
    // its being declared before `_key`.
    template <std::invocable<IFuture<T>&> Lambda>
        requires(!std::same_as<Lambda, FutureCallback>)
    FutureCallback(Lambda lambda) : _function(std::make_shared<Function>(std::move(lambda))), _key{_function.get()} {}

    /// Does nothing once the target is destroyed.
    template <class Target, class Method>
    FutureCallback(Target* target, Method method)
        : FutureCallback([weak = Ref<Target>(target), method](IFuture<T>& future) {
              if (weak) {
                  (weak.Get()->*method)(future);
              }
          }) {
        // Replaces the key set by the other constructor, which would differ for each callback made
        // from the same target and method.
        _key = HandlerKey::Of(target, method);
    }

    void operator()(IFuture<T>& future) const { (*_function)(future); }
    bool operator==(const FutureCallback& other) const { return _key == other._key; }

private:
    std::shared_ptr<const Function> _function;
    HandlerKey _key;
};

/// A result to come. Its callbacks run on the main thread, at once when the result is already there.
template <class T>
class IFuture {
public:
    virtual ~IFuture() = default;

    virtual FutureState State() const = 0;
    /// These two throw `std::logic_error` in any other state than their own.
    virtual T& Value() = 0;
    virtual std::exception_ptr Error() const = 0;

    /// A callback that is already registered is not added again.
    virtual IFuture& OnSuccess(FutureCallback<T> callback) = 0;
    virtual IFuture& OnError(FutureCallback<T> callback) = 0;
    virtual IFuture& OnComplete(FutureCallback<T> callback) = 0;
};

/// Make one with `std::make_shared`. Any thread may complete it, once; callbacks are registered on the main thread.
template <class T>
class Future final : public IFuture<T>, public std::enable_shared_from_this<Future<T>> {
public:
    FutureState State() const override { return _state; }

    T& Value() override {
        Require(FutureState::Success, "value is not available unless state is Success.");
        return _value;
    }

    std::exception_ptr Error() const override {
        Require(FutureState::Error, "error is not available unless state is Error.");
        return _error;
    }

    Future& OnSuccess(FutureCallback<T> callback) override {
        return Register(std::move(callback), FutureState::Success, _successCallbacks);
    }

    Future& OnError(FutureCallback<T> callback) override {
        return Register(std::move(callback), FutureState::Error, _errorCallbacks);
    }

    Future& OnComplete(FutureCallback<T> callback) override {
        if (IsFinal(_state)) {
            Dispatch(callback);
        } else {
            // The callback sits in both lists but runs once, because one list is flushed and then
            // both are cleared.
            AddOnce(_successCallbacks, callback);
            AddOnce(_errorCallbacks, callback);
        }
        return *this;
    }

    /// Completes the future with what the function gives or throws on a pool thread.
    Future& Process(std::function<T()> function) {
        Require(FutureState::Pending, "Cannot process a future that isn't in the Pending state.");
        // From here on `Assign` and `Fail` throw, so the pool task has to finish through the
        // `Impl` functions, which do not check the state.
        _state = FutureState::Processing;
        // The captured pointer keeps the future alive until the task ends, even if the caller has
        // dropped its own.
        RunOnPool([self = this->shared_from_this(), function = std::move(function)] {
            try {
                self->AssignImpl(function());
            } catch (...) {
                self->FailImpl(std::current_exception());
            }
        }).Forget();
        return *this;
    }

    void Assign(T value) {
        Require(FutureState::Pending, "Cannot assign a value to a future that isn't in the Pending state.");
        AssignImpl(std::move(value));
    }

    void Fail(std::exception_ptr error) {
        Require(FutureState::Pending, "Cannot fail future that isn't in the Pending state.");
        FailImpl(std::move(error));
    }

private:
    using Callbacks = std::vector<FutureCallback<T>>;

    static bool IsFinal(FutureState state) { return state == FutureState::Success || state == FutureState::Error; }

    static void AddOnce(Callbacks& callbacks, const FutureCallback<T>& callback) {
        // A repeated callback keeps its first place, so callbacks run in the order in which they
        // were first registered.
        if (std::ranges::find(callbacks, callback) == callbacks.end()) {
            callbacks.push_back(callback);
        }
    }

    void Require(FutureState state, const char* message) const {
        if (_state != state) {
            throw std::logic_error(message);
        }
    }

    Future& Register(FutureCallback<T> callback, FutureState outcome, Callbacks& callbacks) {
        // Read once, because another thread may complete the future meanwhile. With two reads,
        // Pending followed by Success would neither dispatch the callback nor add it. If
        // completion comes after this read, the flush still finds the callback, as it waits for
        // the main thread.
        const FutureState state = _state;
        if (state == outcome) {
            Dispatch(callback);
        } else if (!IsFinal(state)) {
            // When the future has ended in the other way, the callback is dropped, since its
            // outcome can no longer come.
            AddOnce(callbacks, callback);
        }
        return *this;
    }

    void Dispatch(const FutureCallback<T>& callback) {
        const auto call = [self = this->shared_from_this(), callback] { callback(*self); };
        if (Dispatcher::IsMainThread()) {
            // Called directly instead of through `InvokeAsync`, which would drop it once the
            // dispatcher is gone.
            call();
        } else {
            Dispatcher::InvokeAsync(call);
        }
    }

    void AssignImpl(T value) {
        _value = std::move(value);
        _error = nullptr;
        // Must follow the two writes above: other threads take this state as the sign that the
        // value is there.
        _state = FutureState::Success;
        Dispatcher::InvokeAsync([self = this->shared_from_this()] { self->FlushSuccessCallbacks(); });
    }

    void FailImpl(std::exception_ptr error) {
        // Needs a `T` that can be default constructed and assigned, as does the member's own
        // initial value.
        _value = T();
        _error = std::move(error);
        _state = FutureState::Error;
        Dispatcher::InvokeAsync([self = this->shared_from_this()] { self->FlushErrorCallbacks(); });
    }

    void FlushSuccessCallbacks() { Flush(_successCallbacks); }
    void FlushErrorCallbacks() { Flush(_errorCallbacks); }

    void Flush(const Callbacks& callbacks) {
        // A callback may register another one during this loop. The state is final by then, so the
        // new one is dispatched or dropped and the list being walked does not change.
        for (const FutureCallback<T>& callback : callbacks) {
            callback(*this);
        }
        // Both lists go, which also releases whatever the callbacks captured, including a pointer
        // back to this future.
        _successCallbacks.clear();
        _errorCallbacks.clear();
    }

    std::atomic<FutureState> _state = FutureState::Pending;
    T _value{};
    std::exception_ptr _error;
    Callbacks _successCallbacks;
    Callbacks _errorCallbacks;
};

template <class T>
using FuturePtr = std::shared_ptr<Future<T>>;

} // namespace Bramblewick::JovCenterTool
