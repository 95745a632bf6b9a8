#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick {

/// Keeps its object, which lies on a screen canvas, over another one, so that a hint moves with what it is about.
class Follower : public Component {
public:
    static void Describe(Fields<Follower>& fields);

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    /// A reference that is resolved at the start, since a template cannot refer into the scene it will join.
    std::string _targetReference;
    /// In the target's own space.
    Vec3 _offset{0, 0, 0};
    /// Whether the target stands on the map and not on a canvas.
    bool _onMap = false;
    Ref<SceneObject> _target;
};

} // namespace Bramblewick
