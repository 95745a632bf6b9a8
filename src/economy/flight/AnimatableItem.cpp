/*
 * Flies an item's view to its target and can destroy the view afterwards. AnimateItem finds the
 * definition and the anchor, then hands over to the AnimateToTargetPosition of the derived class.
 * AnimateAndDestroy wraps that flight in DestroyAfter.
 */
#include "economy/flight/AnimatableItem.h"

#include "economy/EconomyMethods.h"
#include "economy/items/ItemExtensions.h"

namespace Bramblewick::Jov::Core::Economy {

namespace {

/// The item does not come first, so that this goes on when the item is destroyed.
Async<> DestroyAfter(Async<> flight, Ref<AnimatableItem> animatable) {
    try {
        co_await flight;
    } catch (const OperationCancelled&) {
        // A cancellation is passed on only while the object lives; once it is gone, the
        // cancellation is just the flight's end.
        if (animatable) {
            throw;
        }
    }
    if (animatable) {
        Destroy(Ref(&animatable->Object()));
    }
}

} // namespace

Async<> AnimatableItem::AnimateAndDestroy(const Ref<AnimatableItem>& animatable, ItemPtr item, Vec3 screenPosition,
                                          CancellationToken cancelToken) {
    return DestroyAfter(animatable->AnimateItem(std::move(item), screenPosition, std::move(cancelToken)), animatable);
}

Async<> AnimatableItem::AnimateItem(ItemPtr item, Vec3 screenPosition, CancellationToken cancelToken) {
    const DefinitionPtr definition = IEconomyItemExtensions::ItemDefinition(*item);
    if (!definition) {
        throw std::invalid_argument("No item definition has the id " + item->ItemDefinitionId());
    }
    const Ref<IItemTargetHandle> handle = EconomyMethods::Get()->GetItemTargetHandle(definition->ItemTarget());
    const Vec3 target = handle ? handle->AnimationTarget()->WorldPosition() : Vec3(0);
    // The target was read once above, so an anchor that moves later does not redirect the flight.
    co_await AnimateToTargetPosition(definition, item->Amount(), screenPosition, target, cancelToken);
}

// Reads the start position at the call, so the source object may go away during the flight.
Async<> AnimatableItem::AnimateItem(ItemPtr item, const Ref<SceneObject>& fromTransform,
                                    CancellationToken cancelToken) {
    return AnimateItem(std::move(item), fromTransform->WorldPosition(), std::move(cancelToken));
}

} // namespace Bramblewick::Jov::Core::Economy
