#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick {

/// The object's first enabled component of a class or interface; null when there is none.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* found = ComponentAs<T>(*component); found && component->Enabled()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Bramblewick
