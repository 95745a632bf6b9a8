#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "helpcenter/elements/ElementSource.h"

#include <limits>
#include <optional>

namespace Bramblewick::JovCenterTool {

class ElementFactory {
public:
    explicit ElementFactory(ElementSource source) : _source(std::move(source)) {}

    /// A copy of the template of `T` among the container's children, by default the last. None once the factory is
    /// disposed of, and none with a logged error when the template is missing.
    template <class T>
    Ref<T> AddElement(SceneObject& container, int siblingIndex = std::numeric_limits<int>::max()) const {
        if (!_source) {
            return nullptr;
        }
        const Ref<T> original = _source->Get<T>();
        if (!original) {
            Log::Error("The element source has no template for {0}.", ReadableTypeName(typeid(T)));
            return nullptr;
        }
        const Ref<T> element = Instantiate(original, &container);
        Place(element->Object(), siblingIndex);
        return element;
    }

    void Dispose() { _source.reset(); }

private:
    static void Place(SceneObject& object, int siblingIndex) {
        object.SetLocalPosition({});
        object.SetLocalScale(Vec3(1));
        object.SetLocalAngles({});
        object.SetSiblingIndex(siblingIndex);
    }

    std::optional<ElementSource> _source;
};

} // namespace Bramblewick::JovCenterTool
