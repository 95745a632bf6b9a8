/*
 * Registers each type under a fixed name. `ClipTrack` looks components up in the same registry, so
 * this has to run before clips that address them are read.
 */
#include "engine/animation/Registration.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Timeline.h"
#include "engine/data/TypeRegistry.h"

namespace Bramblewick {

void RegisterAnimationTypes() {
    TypeRegistry::Add<Clip>("Clip");
    TypeRegistry::Add<AnimatorGraph>("AnimatorGraph");
    TypeRegistry::Add<ClipPlayer>("ClipPlayer");
    TypeRegistry::Add<Animator>("Animator");
    TypeRegistry::Add<Timeline>("Timeline");
}

} // namespace Bramblewick
