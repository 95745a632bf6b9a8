/*
 * Enters four scene types in the type registry under the names that data files use, so renaming a
 * string here breaks files that contain it.
 */
#include "engine/render/Registration.h"

#include "engine/data/Fields.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/world/Collider.h"
#include "engine/render/world/WorldParticleEmitter.h"
#include "engine/render/world/WorldSprite.h"

namespace Bramblewick {

void RegisterRenderTypes() {
    TypeRegistry::Add<Camera>("Camera");
    TypeRegistry::Add<Collider>("Collider");
    TypeRegistry::Add<WorldSprite>("WorldSprite");
    TypeRegistry::Add<WorldParticleEmitter>("WorldParticleEmitter");
}

} // namespace Bramblewick
