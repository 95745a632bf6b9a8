#pragma once

#include "engine/async/Waits.h"

#include <utility>

namespace Bramblewick {

/// A coroutine that does nothing until it is started in a `RoutineSet` or awaited. It can await the frame waits,
/// another routine, a `RoutineHandle`, an `Async` and a `Promise`.
///
/// Take parameters by value: what a reference points at is usually gone after the first wait. For the same reason a
/// coroutine must not be a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type : CoroutineFrame {
        using CoroutineFrame::CoroutineFrame;

        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// An awaited routine runs as part of the one that awaits it, and is stopped with it.
    [[nodiscard]] bool await_ready() const { return !_frame || _frame.done(); }

    template <class Frame>
    [[nodiscard]] std::coroutine_handle<> await_suspend(std::coroutine_handle<Frame> outer) const {
        return outer.promise().Driver().Enter(_frame.promise());
    }

    void await_resume() const;

private:
    friend class RoutineSet;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Refers to a started routine. The default one refers to none; dropping a handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    [[nodiscard]] bool IsRunning() const;

    /// A routine that is running right now goes on up to its next wait, and ends there.
    void Stop() const;

    /// Waits until the routine has ended, in whatever way.
    StateAwaiter<void> operator co_await() const;

private:
    friend class RoutineSet;

    std::shared_ptr<Coroutine> _coroutine;
};

/// The running routines of one owner. They are stopped when the set is destroyed.
class RoutineSet {
public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet();

    /// Runs the routine up to its first wait. An exception that leaves it is logged; a cancellation just ends it.
    RoutineHandle Start(Routine routine);

    void StopAll();

private:
    std::vector<RoutineHandle> _started;
};

} // namespace Bramblewick
