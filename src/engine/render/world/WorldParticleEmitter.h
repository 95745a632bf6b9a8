#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/world/WorldGraphic.h"

namespace Bramblewick {

/// Particles that stand in the world like a sprite. They play afresh whenever it is enabled.
class WorldParticleEmitter : public WorldGraphic {
public:
    static void Describe(Fields<WorldParticleEmitter>& fields);

    ParticleSystem Particles;

    bool IsVisible(const DrawList& list) const override;
    void Draw(DrawList& list, const WorldView& view) const override;

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;
};

} // namespace Bramblewick
