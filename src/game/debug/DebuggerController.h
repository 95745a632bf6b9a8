#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick {

class Control;

/// Turns on the debug console's trigger, if the scene has one, in the bottom left corner.
class DebuggerController : public Component {
public:
    static void Describe(Fields<DebuggerController>& fields);

    void ToggleDebugPanel();
    /// Another way in, for whoever calls it every frame: holding a touch on no control for three seconds toggles the
    /// panel, once per touch.
    void CheckTapAndHold();

protected:
    void OnCreated() override;

private:
    static constexpr float MIN_TOUCH_TIME = 3;

    void GetSelectableUnderPointer(Ref<Control>& selectable);

    Ref<Control> currEventTarget;
    Ref<SceneObject> lastEventTarget;
    bool _lastVisibleState = false;
};

} // namespace Bramblewick
