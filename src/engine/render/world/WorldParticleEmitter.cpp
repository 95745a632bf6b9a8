/*
 * Ties a particle system to the life of a world graphic: enabling lists it and starts play, each
 * update advances it by the frame's time, and disabling empties it and takes it off the list.
 */
#include "engine/render/world/WorldParticleEmitter.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace Bramblewick {

void WorldParticleEmitter::Describe(Fields<WorldParticleEmitter>& fields) {
    fields.Inherit<WorldGraphic>().Add("particles", &WorldParticleEmitter::Particles);
}

bool WorldParticleEmitter::IsVisible(const DrawList&) const {
    // Tests only the count, not whether the particles are on the screen.
    return Particles.Count() > 0;
}

void WorldParticleEmitter::Draw(DrawList& list, const WorldView&) const {
    Particles.Draw(list, 1);
}

void WorldParticleEmitter::OnEnabled() {
    WorldGraphic::OnEnabled();
    Particles.Play();
}

void WorldParticleEmitter::OnUpdate() {
    Particles.Advance(Time::Delta());
}

void WorldParticleEmitter::OnDisabled() {
    Particles.Stop();
    Particles.Clear();
    WorldGraphic::OnDisabled();
}

} // namespace Bramblewick
