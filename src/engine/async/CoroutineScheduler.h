#pragma once

#include "engine/async/Coroutine.h"
#include "engine/core/Runtime.h"

#include <array>

namespace Bramblewick {

/// Keeps every suspended coroutine. It polls those that wait on the frame loop, drops those whose owner has ended,
/// and drops all that are left when the runtime ends.
class CoroutineScheduler : public Living {
public:
    CoroutineScheduler();
    ~CoroutineScheduler() override;

    void Track(std::shared_ptr<Coroutine> coroutine);
    void PollIn(FramePhase phase, std::shared_ptr<Coroutine> coroutine);

private:
    using Coroutines = std::vector<std::shared_ptr<Coroutine>>;

    static void Poll(Coroutines& waiting);
    void DropOrphans();
    void DropAll();

    Coroutines _suspended;
    std::array<Coroutines, static_cast<size_t>(FramePhase::Commit) + 1> _waitingByPhase;
};

} // namespace Bramblewick
