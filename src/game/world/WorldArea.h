#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick {

/// Says from where the camera shows the world items that are this object's direct children.
class WorldArea : public Component {
public:
    static void Describe(Fields<WorldArea>& fields);

    [[nodiscard]] const Ref<SceneObject>& GetCameraTarget() const { return _cameraTarget; }
    /// In degrees; 0 stands for the camera's usual one.
    [[nodiscard]] float TargetFov() const { return _targetFOV; }

private:
    Ref<SceneObject> _cameraTarget;
    float _targetFOV = 0;
};

} // namespace Bramblewick
