#pragma once

#include "engine/async/Async.h"

namespace Bramblewick {

/// `RunOnPool` for work that returns a boxed value.
AsyncState::Pointer QueueOnPool(std::function<std::any(const CancellationToken&)> work);

/// Runs `work` on a pool thread; whoever awaits its value or exception resumes on the main thread in a later frame.
/// Every piece of work gets a thread at once, so it may block. The runtime's end waits for it: work that takes
/// long or blocks accepts a `CancellationToken`, which is cancelled then.
template <class Work>
auto RunOnPool(Work work) {
    if constexpr (!std::invocable<Work&, const CancellationToken&>) {
        return RunOnPool([work = std::move(work)](const CancellationToken&) mutable { return work(); });
    } else {
        using T = std::invoke_result_t<Work&, const CancellationToken&>;
        return Async<T>(QueueOnPool([work = std::move(work)](const CancellationToken& runtimeEnding) mutable {
            if constexpr (std::is_void_v<T>) {
                work(runtimeEnding);
                return std::any();
            } else {
                return AsyncState::Box<T>(work(runtimeEnding));
            }
        }));
    }
}

} // namespace Bramblewick
