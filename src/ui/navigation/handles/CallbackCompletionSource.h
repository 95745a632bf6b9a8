#pragma once

#include "engine/async/Async.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Turns a callback into something to await. The reset callback undoes the subscription, whether the awaited event came
/// or the token was cancelled.
template <class T = void>
class CallbackCompletionSource : public CompletionSource<T> {
public:
    explicit CallbackCompletionSource(const CancellationToken& token) {
        _registration = token.Register([this] { Finish([this] { this->SetCancelled(); }); });
    }
    CallbackCompletionSource(const CallbackCompletionSource&) = delete;
    CallbackCompletionSource& operator=(const CallbackCompletionSource&) = delete;

    void SetReset(std::function<void()> reset) { _reset = std::move(reset); }

    /// Takes the value, if there is one. It resets also when the source had completed before.
    template <class... Value>
    void OnComplete(Value&&... value) {
        Finish([&] { this->SetResult(std::forward<Value>(value)...); });
    }

    void Reset() {
        Finish([] {});
    }

private:
    template <class Complete>
    void Finish(Complete complete) {
        // A waiter resumes inside the completion, and may destroy this source.
        const std::function<void()> reset = _reset;
        complete();
        if (reset) {
            reset();
        }
    }

    std::function<void()> _reset;
    CancellationRegistration _registration;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
