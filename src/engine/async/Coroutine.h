#pragma once

#include "engine/async/AsyncState.h"
#include "engine/core/Ref.h"

#include <coroutine>
#include <optional>
#include <type_traits>

namespace Bramblewick {

class CoroutineFrame;
class FrameWait;

/// Drives one started `Async` or `Routine`, with the routines it awaits. Only this folder needs to know it.
class Coroutine : public AsyncState {
public:
    /// Takes over `root`, which has not run yet.
    void Adopt(CoroutineFrame& root);

    /// Runs to the next wait. If it was stopped or an owner has ended, drops it as cancelled instead.
    void Resume();

    /// Drops it as cancelled: at once, or at its next wait when it is running right now.
    void Stop();

    /// Like `Stop`, but leaves the dropping to the next `Stop` or `Resume`.
    void MarkStopped() { _stopped = true; }

    [[nodiscard]] bool CanContinue() const;

    /// Each returns whether the running frame has to suspend.
    bool Await(AsyncState& state);
    bool Await(FrameWait& wait);

    /// Resumes when the frame wait is over. Returns whether that wait goes on.
    bool Poll();

    /// Each returns what runs next.
    std::coroutine_handle<> Enter(CoroutineFrame& inner);
    std::coroutine_handle<> Leave(CoroutineFrame& finished);

private:
    std::shared_ptr<Coroutine> Shared();
    void Finish();

    CoroutineFrame* _root = nullptr;
    CoroutineFrame* _innermost = nullptr;
    FrameWait* _wait = nullptr;
    bool _running = false;
    bool _stopped = false;
    bool _tracked = false;
};

/// What the promise types of `Async` and `Routine` share. The first parameter of the coroutine (the object, for a
/// method) is its owner when it is a `Living`, a pointer to one or a `Ref`.
class CoroutineFrame {
public:
    CoroutineFrame() = default;

    template <class First, class... Rest>
    explicit CoroutineFrame(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Living*>) {
            OwnBy(&first);
        } else if constexpr (std::is_pointer_v<First> && std::is_convertible_v<First, const Living*>) {
            OwnBy(first);
        } else if constexpr (requires { _owner = first.Life(); }) {
            if (first.Life().IsAlive()) {
                _owner = first.Life();
            }
        }
    }

    struct Ending : std::suspend_always {
        template <class Frame>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Frame> frame) const noexcept {
            return frame.promise().Driver().Leave(frame.promise());
        }
    };

    Ending final_suspend() noexcept { return {}; }
    void unhandled_exception() { _failure = std::current_exception(); }

    [[nodiscard]] Coroutine& Driver() const { return *_driver; }
    void RethrowFailure() const;

protected:
    std::coroutine_handle<> _handle;
    std::any _result;

private:
    friend class Coroutine;

    void OwnBy(const Living* owner);

    Coroutine* _driver = nullptr;
    CoroutineFrame* _outer = nullptr;
    std::optional<Lifetime> _owner;
    std::exception_ptr _failure;
};

/// Waits for a state, then yields its value or throws its failure.
template <class T>
struct StateAwaiter {
    AsyncState::Pointer State;

    [[nodiscard]] bool await_ready() const { return false; }

    template <class Frame>
    [[nodiscard]] bool await_suspend(std::coroutine_handle<Frame> frame) const {
        return frame.promise().Driver().Await(*State);
    }

    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            State->RequireSuccess();
        } else {
            return State->template Value<T>();
        }
    }
};

} // namespace Bramblewick
