/*
 * Splits a reference into a path and an optional component type, finds the object, and returns the
 * first thing the field accepts: the object itself, unless a type is named, then its components in
 * their order.
 */
#include "engine/scene/ObjectResolver.h"

#include "engine/scene/Templates.h"

#include <fmt/core.h>

namespace Bramblewick {

Living& ObjectResolver::Resolve(std::string_view reference, const Accepts& accepts) const {
    const std::string_view path = reference.substr(0, reference.find(':'));
    // "#Title:Label" gives "#Title" and "Label"; without a colon the minimum keeps the start in
    // range and the type is empty.
    const std::string_view type = reference.substr(std::min(path.size() + 1, reference.size()));
    const Ref<SceneObject> object = FindObject(path);
    if (!object) {
        throw DataError(fmt::format("unknown reference \"{0}\"", reference));
    }
    if (type.empty() && accepts(*object)) {
        return *object;
    }
    for (const auto& component : object->Components()) {
        if ((type.empty() || component->Class().Name() == type) && accepts(*component)) {
            return *component;
        }
    }
    throw DataError(fmt::format("\"{0}\" has no component that fits here", reference));
}

Ref<SceneObject> ObjectResolver::FindObject(std::string_view path) const {
    if (path.starts_with('@')) {
        return Templates::Load(path.substr(1));
    }
    if (!_origin) {
        return nullptr;
    }
    if (path.starts_with('#')) {
        const size_t end = std::min(path.find('/'), path.size());
        // "#Panel/Title" gives the name "Panel" and the rest "/Title", whose empty first step Find
        // skips.
        return FindNearest(path.substr(1, end - 1), path.substr(end));
    }
    return _origin->Find(path);
}

Ref<SceneObject> ObjectResolver::FindNearest(std::string_view name, std::string_view rest) const {
    // Each round searches the whole subtree of the scope, then moves to its parent; above the root
    // Find gives null and the loop ends.
    for (Ref<SceneObject> scope = _origin->Find("."); scope; scope = scope->Find("..")) {
        Ref<SceneObject> found;
        scope->Search(Inactive::Include, [&](SceneObject& object) {
            const Ref<SceneObject> match = object.Name() == name ? object.Find(rest) : nullptr;
            if (match && found) {
                throw DataError(fmt::format("\"#{0}\" could be {1} or {2}", name, found->Path(), match->Path()));
            }
            found = match ? match : found;
            // Goes on after a match, so that a second one in the same scope is noticed.
            return false;
        });
        if (found) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Bramblewick
