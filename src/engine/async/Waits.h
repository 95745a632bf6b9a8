#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Coroutine.h"
#include "engine/core/Runtime.h"

namespace Bramblewick {

/// A wait on the frame loop, for routines and `Async`s alike. It allocates nothing while it lasts.
/// Once its token is cancelled it throws `OperationCancelled`: at once when it begins, or else when next polled.
class [[nodiscard]] FrameWait {
public:
    [[nodiscard]] bool await_ready() const { return false; }

    template <class Frame>
    bool await_suspend(std::coroutine_handle<Frame> frame) {
        return frame.promise().Driver().Await(*this);
    }

    void await_resume() const;

protected:
    FrameWait(FramePhase phase, CancellationToken token) : _phase(phase), _token(std::move(token)) {}
    ~FrameWait() = default;

private:
    friend class Coroutine;

    [[nodiscard]] FramePhase Phase() const { return _phase; }

    /// Each returns whether the wait is over.
    bool Begin();
    bool Poll() noexcept;
    virtual bool IsOverAtOnce() { return false; }
    virtual bool IsOverThisFrame() = 0;

    FramePhase _phase;
    CancellationToken _token;
    int64_t _firstFrame = 0;
    std::exception_ptr _failure;
};

/// Waits for the next frame: for its routines, or for another of its phases.
class [[nodiscard]] NextFrame final : public FrameWait {
public:
    explicit NextFrame(CancellationToken token = {}) : FrameWait(FramePhase::Waiting, std::move(token)) {}
    explicit NextFrame(FramePhase phase, CancellationToken token = {}) : FrameWait(phase, std::move(token)) {}

private:
    bool IsOverThisFrame() override { return true; }
};

/// Waits for game time to pass, counted from the next frame on. It lasts at least one frame.
class [[nodiscard]] Seconds final : public FrameWait {
public:
    explicit Seconds(double seconds, CancellationToken token = {})
        : FrameWait(FramePhase::Waiting, std::move(token)), _remaining(seconds) {}

private:
    bool IsOverThisFrame() override;

    double _remaining;
};

/// Waits until `condition` holds. It is asked at once, and then in every later frame.
class [[nodiscard]] Until final : public FrameWait {
public:
    explicit Until(std::function<bool()> condition, CancellationToken token = {})
        : FrameWait(FramePhase::Waiting, std::move(token)), _condition(std::move(condition)) {}

private:
    bool IsOverAtOnce() override { return _condition(); }
    bool IsOverThisFrame() override { return _condition(); }

    std::function<bool()> _condition;
};

/// Waits for as long as `condition` holds.
Until While(std::function<bool()> condition, CancellationToken token = {});

} // namespace Bramblewick
