#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"

namespace Bramblewick::Jov::Core::Economy {

/// Scales an object while this one is pressed.
class ButtonContentSize : public Component, public IPressHandler, public IHoverHandler {
public:
    static void Describe(Fields<ButtonContentSize>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreated() override { startSize = targetTransform->LocalScale(); }

private:
    Vec3 size{1};
    Ref<SceneObject> targetTransform;
    bool onPointerUpDown = true;
    /// Whether the scale also follows a pressed pointer that leaves and comes back.
    bool onPointerEnterExit = true;

    Vec3 startSize{1};
    bool pointerDown = false;
};

} // namespace Bramblewick::Jov::Core::Economy
