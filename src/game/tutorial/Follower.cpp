/*
 * Resolves its target once at the start, then moves its own object to it on every late update for
 * as long as the target exists.
 */
#include "game/tutorial/Follower.h"

#include "engine/render/world/Camera.h"
#include "engine/scene/ObjectResolver.h"

namespace Bramblewick {

void Follower::Describe(Fields<Follower>& fields) {
    fields.Add("target", &Follower::_targetReference).Add("offset", &Follower::_offset).Add("onMap", &Follower::_onMap);
}

void Follower::OnStart() {
    const auto isObject = [](Living& candidate) { return dynamic_cast<SceneObject*>(&candidate) != nullptr; };
    // Casting to a reference throws if the resolved thing is not a SceneObject.
    _target = &dynamic_cast<SceneObject&>(ObjectResolver(&Object()).Resolve(_targetReference, isObject));
}

void Follower::OnLateUpdate() {
    if (_target) {
        const Vec3 point = _target->LocalToWorld(_offset);
        // A map target needs the camera's projection; a canvas point is used as it is, without its
        // depth.
        const Vec2 pixel = _onMap ? Camera::Main()->WorldToScreen(point) : point;
        Object().SetWorldPosition({pixel, 0});
    }
}

} // namespace Bramblewick
