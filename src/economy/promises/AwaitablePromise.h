/*
 * Turns callback promises into results that can be awaited. Each class hooks a completion source
 * to the promise in its constructor, and the callbacks settle that source later. One passes
 * failures and cancellation on, the other turns a failure into null.
 */
#pragma once

#include "engine/async/Async.h"
#include "engine/async/Promise.h"
#include "engine/core/Log.h"

namespace Bramblewick::Jov::Core::Economy {

/// Ends like the promise, or as cancelled if the token comes first.
template <class T>
class AwaitablePromise : public CompletionSource<T> {
public:
    explicit AwaitablePromise(const Promise<T>& promise, const CancellationToken& token = {}) {
        // The callbacks capture a copy of the source instead of `this`, since the promise may
        // settle after this object is gone.
        const CompletionSource<T> source = *this;
        promise.Done([source](const T& value) { source.SetResult(value); });
        promise.Catch([source](const std::exception_ptr& failure) { source.SetException(failure); });
        token.Register([source] { source.SetCancelled(); }).Detach();
    }
};

/// Never fails: a rejection is logged, and gives null.
template <class T>
class NullReturningAwaitablePromise : public CompletionSource<std::shared_ptr<T>> {
public:
    explicit NullReturningAwaitablePromise(const Promise<std::shared_ptr<T>>& promise) {
        const CompletionSource<std::shared_ptr<T>> source = *this;
        promise.Done([source](const std::shared_ptr<T>& value) { source.SetResult(value); });
        promise.Catch([source](const std::exception_ptr& failure) {
            Log::Exception(failure);
            source.SetResult(nullptr);
        });
    }
};

namespace PromiseExtensions {

// The temporary source dies with the return statement, but the copies in the callbacks still
// settle the result. A caller cannot tell a rejection from a promise that resolved to null.
template <class T>
Async<std::shared_ptr<T>> ToNullAwaitable(const Promise<std::shared_ptr<T>>& promise) {
    return NullReturningAwaitablePromise<T>(promise).AsAsync();
}

} // namespace PromiseExtensions

} // namespace Bramblewick::Jov::Core::Economy
