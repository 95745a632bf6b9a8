#pragma once

#include "engine/render/world/Camera.h"

#include <optional>
#include <vector>

namespace Bramblewick {

class Collider;

struct ColliderHit {
    Ref<Collider> Target;
    float Distance = 0;
    Vec3 Point;
};

/// A box in its object's local space that rays, and so pointers, can hit while it is enabled.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    /// Every enabled collider on the ray, nearest first.
    static std::vector<ColliderHit> Raycast(const Ray& ray);

    /// The same through a pixel of the main camera; nothing without one.
    static std::vector<ColliderHit> RaycastScreen(Vec2 pixel);

    Vec3 Center{0, 0, 0};
    Vec3 Size{1, 1, 1};

    /// The middle of the box, in the world.
    Vec3 WorldCenter() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

} // namespace Bramblewick
