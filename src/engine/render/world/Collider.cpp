/*
 * Finds the boxes that a ray passes through by testing it in each box's own space. Raycast asks
 * every collider in the shared World list for a distance and sorts the hits, while RaycastScreen
 * first makes the ray from a pixel of the main camera. Colliders join and leave that list as they
 * are enabled and disabled.
 */
#include "engine/render/world/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/render/world/World.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::Center).Add("size", &Collider::Size);
}

std::vector<ColliderHit> Collider::Raycast(const Ray& ray) {
    std::vector<ColliderHit> hits;
    for (Collider* collider : Service<World>().Colliders) {
        if (const std::optional<float> distance = collider->DistanceAlong(ray)) {
            hits.push_back({collider, *distance, ray.Origin + ray.Direction * *distance});
        }
    }
    std::ranges::sort(hits, {}, &ColliderHit::Distance);
    return hits;
}

std::vector<ColliderHit> Collider::RaycastScreen(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Raycast(camera->ScreenToRay(pixel)) : std::vector<ColliderHit>{};
}

Vec3 Collider::WorldCenter() const {
    return Object().LocalToWorld(Center);
}

void Collider::OnEnabled() {
    Service<World>().Colliders.push_back(this);
}

void Collider::OnDisabled() {
    std::erase(Service<World>().Colliders, this);
}

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    // A scale of zero on some axis leaves the matrix without an inverse, so such a box is never
    // hit.
    if (glm::determinant(Object().WorldMatrix()) == 0) {
        return std::nullopt;
    }
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.Origin, 1)) - Center;
    // Not normalized again after the transform, so that distances along it stay in world units
    // however the object is scaled.
    const Vec3 direction = toLocal * Vec4(ray.Direction, 0);
    const Vec3 half = glm::abs(Size) / 2.0f;

    // Starting at 0 makes a ray from inside the box hit at distance 0 and rules out boxes behind
    // it.
    float entry = 0;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            // The sign makes -reach the side met first. With half 0.5, origin -2 and direction 1,
            // the ray enters at 1.5 and leaves at 2.5.
            const float reach = std::copysign(half[axis], direction[axis]);
            entry = std::max(entry, (-reach - origin[axis]) / direction[axis]);
            exit = std::min(exit, (reach - origin[axis]) / direction[axis]);
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace Bramblewick
