#pragma once

namespace Bramblewick::MergePackage {

/// Shows one entry of a board update. It is made for that entry and dropped after it.
class IVisualState {
public:
    virtual ~IVisualState() = default;

    virtual void Execute() = 0;
    virtual void OnEnter() {}
    /// Runs when another entry of the same update follows.
    virtual void OnExit() {}
};

} // namespace Bramblewick::MergePackage
