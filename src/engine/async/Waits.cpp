/*
 * Decides when a frame wait is over: `Begin` asks at once, `Poll` from the next frame on.
 */
#include "engine/async/Waits.h"

#include "engine/core/Time.h"

namespace Bramblewick {
namespace {

/// Keeps rounding in the sum of frame times from costing an extra frame.
constexpr double TimeTolerance = 1e-6;

} // namespace

void FrameWait::await_resume() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    _token.ThrowIfCancelled();
}

bool FrameWait::Begin() {
    _firstFrame = Time::Frame() + 1;
    return _token.IsCancelled() || IsOverAtOnce();
}

bool FrameWait::Poll() noexcept {
    try {
        // A wait begun in frame 10 ends in frame 11 at the earliest, unless it is cancelled.
        return _token.IsCancelled() || (Time::Frame() >= _firstFrame && IsOverThisFrame());
    } catch (...) {
        // Kept for `await_resume`, which throws it inside the waiting coroutine.
        _failure = std::current_exception();
        return true;
    }
}

bool Seconds::IsOverThisFrame() {
    _remaining -= Time::Delta();
    // With 0.05 left and frames of 0.02, the third frame ends it.
    return !(_remaining > TimeTolerance);
}

Until While(std::function<bool()> condition, CancellationToken token) {
    return Until([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

} // namespace Bramblewick
