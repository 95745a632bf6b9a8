/*
 * Ties a particle system to the component's life: it plays while enabled and advances by the
 * frame's time.
 */
#include "engine/ui/ParticleEmitter.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace Bramblewick {

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Add("particles", &ParticleEmitter::Particles);
}

void ParticleEmitter::Draw(DrawList& list, const UiState& state) const {
    Particles.Draw(list, state.Opacity);
}

void ParticleEmitter::OnEnabled() {
    Particles.Play();
}

void ParticleEmitter::OnUpdate() {
    Particles.Advance(Time::Delta());
}

void ParticleEmitter::OnDisabled() {
    Particles.Stop();
    // Drops the particles still alive, so that the next enabling starts empty.
    Particles.Clear();
}

} // namespace Bramblewick
