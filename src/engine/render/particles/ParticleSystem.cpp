/*
 * Simulates short-lived particles and draws them as tinted quads or round dots. `Play` seeds the
 * generator and opens a cycle with a burst; `Advance` moves and ages the particles, drops the dead
 * and then emits new ones through `EmitOver` and `Emit`. `Draw` changes no state: it derives size
 * and fading from a particle's age, so it may run any number of times between steps.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/animation/Ornaments.h"
#include "engine/core/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteImage.h"

namespace Bramblewick {

namespace {

struct ParticleSeeds {
    std::mt19937 Next;
};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Rises from 0 to 1 over the first `length` of `progress`.
float Ramp(float progress, float length) {
    // With a `length` of 0.2, a progress of 0.05 gives 0.25. A length of zero means no ramp and
    // skips the division.
    return length > 0 ? Clamp01(progress / length) : 1;
}

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("sprite", &ParticleSystem::Sprite)
        .Add("colors", &ParticleSystem::Colors)
        .Add("burst", &ParticleSystem::Burst)
        .Add("rate", &ParticleSystem::Rate)
        .Add("duration", &ParticleSystem::Duration)
        .Add("loop", &ParticleSystem::Loop)
        .Add("ornament", &ParticleSystem::Ornament)
        .Add("area", &ParticleSystem::Area)
        .Add("radius", &ParticleSystem::Radius)
        .Add("direction", &ParticleSystem::Direction)
        .Add("spread", &ParticleSystem::Spread)
        .Add("lifetime", &ParticleSystem::Lifetime)
        .Add("speed", &ParticleSystem::Speed)
        .Add("size", &ParticleSystem::Size)
        .Add("spin", &ParticleSystem::Spin)
        .Add("gravity", &ParticleSystem::Gravity)
        .Add("drag", &ParticleSystem::Drag)
        .Add("endScale", &ParticleSystem::EndScale)
        .Add("fadeIn", &ParticleSystem::FadeIn)
        .Add("fadeOut", &ParticleSystem::FadeOut);
}

void ParticleSystem::Play() {
    _random.seed(Service<ParticleSeeds>().Next());
    _cycleTime = 0;
    // A fraction left over from an earlier cycle must not count towards this one.
    _owed = 0;
    _emitting = true;
    Emit(Burst);
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay slows by the same factor however the time is cut: two half steps multiply
    // to one whole step.
    const float slowing = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + Gravity * seconds) * slowing;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Removal comes before emission, so that the dead free their places under `MaxParticles` and
    // new particles start at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (_emitting && !(Ornament && Ornaments::Rest())) {
        EmitOver(seconds);
    }
}

void ParticleSystem::EmitOver(float seconds) {
    // Fractions of a particle are carried over: at a rate of 30, steps of 0.025 s owe 0.75, then
    // 1.5, which emits one and keeps 0.5. Without a loop, time past the end is cut off, so a long
    // step emits no surplus.
    _owed += Rate * (Loop ? seconds : std::min(seconds, Duration - _cycleTime));
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(ClampCast<int>(whole));

    _cycleTime += seconds;
    if (_cycleTime >= Duration) {
        _cycleTime = 0;
        _emitting = Loop;
        Emit(Loop ? Burst : 0);
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not owed.
    for (; count > 0 && _particles.size() < MaxParticles; --count) {
        const Vec2 heading = Heading(Direction + Pick({-0.5f, 0.5f}) * Spread);
        const Vec2 inArea{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        // The square root spreads particles evenly over the fan's area: a quarter of them belong
        // within half the radius, and sqrt(0.25) is 0.5.
        _particles.push_back({.Position = inArea * Area + heading * Radius * std::sqrt(Pick({0, 1})),
                              .Velocity = heading * Pick(Speed),
                              .Size = Pick(Size),
                              .Angle = Spin == Vec2{} ? 0 : Pick({0, 360}),
                              .Spin = Pick(Spin),
                              .Age = 0,
                              .Lifetime = Pick(Lifetime),
                              .Tint = Colors.empty() ? Color::White() : Colors[_random() % Colors.size()]});
    }
}

float ParticleSystem::Pick(Vec2 range) {
    return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

void ParticleSystem::Draw(DrawList& list, float opacity) const {
    if (_particles.empty()) {
        return;
    }
    // One resolution serves all particles, whatever their size at the moment.
    const Vec2 natural = Sprite ? Sprite.Size() : Vec2(1);
    const float largest = std::max(Size.x, Size.y) * std::max(1.0f, EndScale);
    // Pixels per sprite unit at the largest size a particle can reach: 10 pixels per unit, a
    // largest width of 6 and a sprite 4 wide give 15.
    const float scale = list.Transform().PixelsPerUnit({}).x * largest / natural.x;

    for (const Particle& particle : _particles) {
        const float progress = InverseLerp(0, particle.Lifetime, particle.Age);
        const float radius = particle.Size * Lerp(1.0f, EndScale, progress) / 2;
        // With a `FadeOut` of 0.3, a particle at 0.85 of its life has 0.15 / 0.3, or half, of its
        // opacity.
        const Color tint =
            particle.Tint.WithAlpha(particle.Tint.A * opacity * Ramp(progress, FadeIn) * Ramp(1 - progress, FadeOut));
        const Vec2 center = particle.Position;
        // A square with corners rounded by half its width is a circle, so the angle can be
        // ignored.
        if (!Sprite) {
            list.AddImage({center - radius, Vec2(2 * radius)}, {},
                          {.Tint = tint, .Corners = {radius, radius, radius, radius}});
            continue;
        }
        // Half the width, turned by the angle. `up` is the same vector turned by a further 90
        // degrees and scaled by the sprite's proportions.
        const Vec2 right = Heading(particle.Angle) * radius;
        const Vec2 up = Vec2(-right.y, right.x) * (natural.y / natural.x);
        const PolygonPoint quad[] = {{center - right - up, {0, 0}},
                                     {center + right - up, {1, 0}},
                                     {center + right + up, {1, 1}},
                                     {center - right + up, {0, 1}}};
        list.AddPolygon(quad, {Sprite.Image(), scale, tint});
    }
}

} // namespace Bramblewick
