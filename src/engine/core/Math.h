#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Bramblewick {

// These vectors and matrices are not initialised by default: write `Vec2 size{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An upright rectangle; `Min` is its bottom left corner.
struct Rect {
    Vec2 Min{};
    Vec2 Size{};

    [[nodiscard]] Vec2 Max() const { return Min + Size; }
    [[nodiscard]] Vec2 Center() const { return Min + Size * 0.5f; }
    [[nodiscard]] float Width() const { return Size.x; }
    [[nodiscard]] float Height() const { return Size.y; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Min.x + Size.x && point.y < Min.y + Size.y;
    }

    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

} // namespace Bramblewick
