#pragma once

#include "economy/items/BaseItemDefinition.h"
#include "engine/async/Async.h"

namespace Bramblewick::Jov::Core::Economy {

/// The view of an item that flies to the anchor of its definition, or to the origin when no anchor is shown.
/// Positions are in world space.
class AnimatableItem : public Component {
public:
    /// A flight that fails or is cancelled passes that on and leaves the object in place. One whose object is destroyed
    /// on the way simply ends.
    static Async<> AnimateAndDestroy(const Ref<AnimatableItem>& animatable, ItemPtr item, Vec3 screenPosition,
                                     CancellationToken cancelToken = {});

    Async<> AnimateItem(ItemPtr item, Vec3 screenPosition, CancellationToken cancelToken = {});
    Async<> AnimateItem(ItemPtr item, const Ref<SceneObject>& fromTransform, CancellationToken cancelToken = {});

    /// Completes when the flight has ended.
    virtual Async<> AnimateToTargetPosition(DefinitionPtr itemDefinition, int amount, Vec3 startScreenPos,
                                            Vec3 targetScreenPos, CancellationToken cancelToken) = 0;
};

} // namespace Bramblewick::Jov::Core::Economy
