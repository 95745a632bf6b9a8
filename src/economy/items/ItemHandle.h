#pragma once

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"

namespace Bramblewick {

class SceneObject;

/// The key under which the anchors for one kind of item are registered. Only its identity counts.
class ItemHandle : public Asset {
public:
    /// Where an asset editor offers it, and what it calls a new one.
    static constexpr std::string_view MenuName = "EconomySystem/ItemTarget";
    static constexpr std::string_view DefaultName = "ItemTarget";
};

/// A place in the interface that collected items fly to.
class IItemTargetHandle {
public:
    virtual Ref<SceneObject> AnimationTarget() const = 0;
    /// The highest wins.
    virtual int HandlePriority() const = 0;

protected:
    ~IItemTargetHandle() = default;
};

} // namespace Bramblewick
