#pragma once

#include "engine/core/Math.h"
#include "engine/data/ClassInfo.h"
#include "engine/render/Sprite.h"

#include <random>
#include <vector>

namespace Bramblewick {

class DrawList;

/// A puff, sparkle or shower of small pictures in a plane. Lengths are in its emitter's local units, times in seconds
/// and angles in degrees. A pair gives the range from which each particle draws its value.
class ParticleSystem {
public:
    static constexpr std::size_t MaxParticles = 500;

    static void Describe(Fields<ParticleSystem>& fields);

    /// Round dots when none.
    Bramblewick::Sprite Sprite;
    /// Each particle takes one of these; white when empty.
    std::vector<Color> Colors;

    /// Particles at the start of each cycle.
    int Burst = 0;
    /// Particles per second during a cycle.
    float Rate = 0;
    float Duration = 1;
    bool Loop = false;
    /// A loop that only decorates: it emits nothing while `Ornaments::Rest()`.
    bool Ornament = false;

    /// Particles start anywhere in this rectangle around the origin, and up to `Radius` further in their direction.
    Vec2 Area{0, 0};
    float Radius = 0;
    float Direction = 90;
    /// The width of the fan around `Direction`.
    float Spread = 360;

    Vec2 Lifetime{1, 1};
    Vec2 Speed{0, 0};
    /// The width.
    Vec2 Size{1, 1};
    /// Degrees per second. Particles that spin start at any angle.
    Vec2 Spin{0, 0};

    Vec2 Gravity{0, 0};
    /// How fast the speed decays, per second.
    float Drag = 0;
    /// Multiplies the size at the end of a particle's life.
    float EndScale = 1;
    /// Shares of a particle's life.
    float FadeIn = 0;
    float FadeOut = 0.3f;

    /// Starts a cycle. Particles that are under way stay.
    void Play();
    /// Emits no more.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }

    /// Until it has stopped emitting and the last particle is gone.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::size_t Count() const { return _particles.size(); }

    void Advance(float seconds);

    /// Draws with the list's present transform and clip.
    void Draw(DrawList& list, float opacity) const;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
        float Age;
        float Lifetime;
        Color Tint;
    };

    void Emit(int count);
    void EmitOver(float seconds);
    float Pick(Vec2 range);

    std::vector<Particle> _particles;
    /// Its own, so that decoration never changes what the game's random source deals.
    std::minstd_rand _random;
    float _cycleTime = 0;
    float _owed = 0;
    bool _emitting = false;
};

} // namespace Bramblewick
