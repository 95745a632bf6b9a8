/*
 * Turns linear progress into eased progress. The shape functions describe the "in" direction only;
 * `Out` and `InOut` derive the others by mirroring, and `Ease` picks the combination. It also
 * answers for both ends itself, so a shape need not hit 0 and 1 exactly.
 */
#include "engine/animation/Easing.h"

#include "engine/core/Math.h"

#include <numbers>

namespace Bramblewick {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

using Shape = float (*)(float);

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    // Below 0 until `t` is 1.70158 / 2.70158, about 0.63, which `Out` turns into going past 1.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    // The swings double in size with every tenth of `t`: the factor is 0.5 at 0.9 and 1 at 1.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

/// Parabolic hops, each half as long as the next, that end at the top of the last one.
float Bounce(float t) {
    const float x = t * 2.75f;
    const float halfWidth = x < 0.25f ? 0.125f : x < 0.75f ? 0.25f : x < 1.75f ? 0.5f : 1.0f;
    // Each hop peaks at its own height, `halfWidth` squared. For `t` = 0.2, `x` is 0.55 in the hop
    // that peaks at 0.5, so the result is 0.0625 - 0.0025 = 0.06.
    const float fromPeak = x - (3 * halfWidth - 0.25f);
    return halfWidth * halfWidth - fromPeak * fromPeak;
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

float InOut(Shape in, float t) {
    // Each half runs the whole shape at half size, and the two meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Ease(Easing easing, float t) {
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::Step:
        // The jump to 1 comes from the clamp above.
        return 0;
    case Easing::InSine:
        return Sine(t);
    case Easing::OutSine:
        return Out(Sine, t);
    case Easing::InOutSine:
        return InOut(Sine, t);
    case Easing::InQuad:
        return Power<2>(t);
    case Easing::OutQuad:
        return Out(Power<2>, t);
    case Easing::InOutQuad:
        return InOut(Power<2>, t);
    case Easing::InCubic:
        return Power<3>(t);
    case Easing::OutCubic:
        return Out(Power<3>, t);
    case Easing::InOutCubic:
        return InOut(Power<3>, t);
    case Easing::OutQuint:
        return Out(Power<5>, t);
    case Easing::InBack:
        return Back(t);
    case Easing::OutBack:
        return Out(Back, t);
    case Easing::OutElastic:
        return Out(Elastic, t);
    case Easing::OutBounce:
        return Out(Bounce, t);
    }
    return t;
}

} // namespace Bramblewick
