#pragma once

#include "engine/async/Async.h"
#include "engine/async/Cancellation.h"
#include "merge/model/run/PlayRun.h"
#include "merge/model/save/MergePlayerState.h"

namespace Bramblewick::MergePackage {

/// The board as its host sees it.
class IMergeController {
public:
    /// Builds a play run from the save text, or from the initial board when that is empty or unreadable, and yields the
    /// balances when the run has been left or `token` is cancelled. Throws when the designer data is missing or
    /// damaged.
    virtual Async<MergeResult> PlayMerge(const StartMergeParams& param, CancellationToken token,
                                         const std::string& saveData, ExternalCallsDelegates delegates) = 0;
    [[nodiscard]] virtual MergePlayerState GetSaveData() const = 0;

protected:
    ~IMergeController() = default;
};

} // namespace Bramblewick::MergePackage
