/*
 * Passes show and hide requests on to an object's activator; without one, the flag changes and the
 * callback runs inside the call.
 */
#include "game/activators/ObjectExtensions.h"

namespace Bramblewick::WendleCommon::ObjectExtensions {

void CustomActivate(SceneObject& object, bool active, std::optional<float> delay, ActivatorCallback callback) {
    const Ref<CustomActivator> activator = object.Get<CustomActivator>();
    if (!activator) {
        object.SetActive(active);
        if (callback) {
            callback();
        }
    } else if (active) {
        // Comes first because an activator drops a show with an animation while its object is
        // inactive in the hierarchy.
        object.SetActive(true);
        activator->Show(delay, std::move(callback));
    } else {
        activator->Hide(std::move(callback));
    }
}

bool IsActivated(const SceneObject& object) {
    const Ref<CustomActivator> activator = object.Get<CustomActivator>();
    return activator ? activator->IsActive() : object.ActiveInHierarchy();
}

} // namespace Bramblewick::WendleCommon::ObjectExtensions
