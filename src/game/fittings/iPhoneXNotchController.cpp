/*
 * Compares the safe area with the whole screen and switches the covers only when the answer has
 * changed.
 */
#include "game/fittings/iPhoneXNotchController.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void iPhoneXNotchController::Describe(Fields<iPhoneXNotchController>& fields) {
    fields.Add("notch", &iPhoneXNotchController::notch);
}

bool iPhoneXNotchController::IsIpad() {
    // Looks for the name anywhere in the model, so a model number after it does not matter.
    return Device::Facts().Model.find("iPad") != std::string::npos;
}

void iPhoneXNotchController::OnEnabled() {
    const float safeHeight = Screen::SafeArea().Height();
    const bool notched = safeHeight < Screen::Size().y && !IsIpad();
    // `active` starts as false, so without a notch the first run leaves the covers as the scene
    // has them.
    if (notched == active) {
        return;
    }
    for (const Ref<SceneObject>& cover : notch) {
        cover->SetActive(notched);
    }
    if (notched) {
        Log::Error("Enabling notches, safe area height: {0}, screen height: {1}", safeHeight, Screen::Height());
    }
    active = notched;
}

} // namespace Bramblewick
