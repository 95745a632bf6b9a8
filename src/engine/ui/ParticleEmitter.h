#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UiElement.h"

namespace Bramblewick {

/// Particles on a canvas, around the object's pivot. They play afresh whenever it is enabled, and are never hit.
class ParticleEmitter : public UiElement {
public:
    static void Describe(Fields<ParticleEmitter>& fields);

    ParticleSystem Particles;

    void Draw(DrawList& list, const UiState& state) const override;

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;
};

} // namespace Bramblewick
