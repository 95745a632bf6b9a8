#pragma once

#include "merge/model/save/PlayerState.h"

namespace Bramblewick::MergePackage {

class MergeController;

/// What the board needs of the component that starts its play runs.
class IMergeHost {
public:
    [[nodiscard]] virtual MergePackage::MergeController* MergeController() const = 0;
    /// The in-memory record. Only its level is kept up to date.
    [[nodiscard]] virtual const MergePackage::PlayerState& PlayerState() const = 0;
    virtual void UpdatePlayerLevel(int newLevel) = 0;
    /// Stores the board's save text now. A completed order asks for this ahead of its delayed board update.
    virtual void SaveBoardState() = 0;

protected:
    ~IMergeHost() = default;
};

} // namespace Bramblewick::MergePackage
