#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// The component class that a view lookup asks for.
struct ViewType {
    const std::type_info& Id;
    bool (*Matches)(const Component&);

    template <class T>
    static ViewType Of() {
        return {typeid(T), [](const Component& component) { return ComponentAs<T>(component) != nullptr; }};
    }

    /// The object's first component of this class; none also when the object is none.
    [[nodiscard]] Ref<Component> On(const Ref<SceneObject>& object) const;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
