/*
 * Words the error for both cases at once, since a dead `Lifetime` doesn't tell unset from
 * destroyed.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace Bramblewick {

MissingReference::MissingReference(const std::type_info& type)
    : std::logic_error("A reference to " + ReadableTypeName(type) + " was used, but it is unset or destroyed") {}

} // namespace Bramblewick
