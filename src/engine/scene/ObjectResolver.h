#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick {

/// Resolves the references of data files, as seen from one object:
///
///     "."  "Panel/Title"  "../Sibling"   a path from the object
///     "#Title"  "#Panel/Title"           the nearest object of that name, searching outwards; it must be the only one
///     "@Popups/Task"                     a template
///
/// The field's type picks the object or one of its components; ":Label" at the end names the component's type.
class ObjectResolver final : public ReferenceResolver {
public:
    /// Without an origin, as in an asset file, only templates can be named.
    explicit ObjectResolver(const SceneObject* origin = nullptr) : _origin(origin) {}

    [[nodiscard]] Living& Resolve(std::string_view reference, const Accepts& accepts) const override;

private:
    [[nodiscard]] Ref<SceneObject> FindObject(std::string_view path) const;
    [[nodiscard]] Ref<SceneObject> FindNearest(std::string_view name, std::string_view rest) const;

    const SceneObject* _origin;
};

} // namespace Bramblewick
