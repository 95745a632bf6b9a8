/*
 * Toggles the console panel, either directly or after a long hold that is timed frame by frame.
 * The time runs only while no control has been picked up for the touch, and the panel's state from
 * before the touch tells whether this touch has toggled it already.
 */
#include "game/debug/DebuggerController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugTrigger.h"

namespace Bramblewick {

namespace {

/// Shared by all controllers.
struct Hold {
    float touchTime = 0;
};

bool IsPanelVisible() {
    // The first test keeps a mere question from creating the console, which `Instance` would do.
    return DebugConsole::IsInitialised() && DebugConsole::Instance()->IsPanelVisible();
}

} // namespace

void DebuggerController::Describe(Fields<DebuggerController>& fields) {
    fields.Method("ToggleDebugPanel", &DebuggerController::ToggleDebugPanel);
}

void DebuggerController::OnCreated() {
    // Inactive objects are searched too, since the trigger may be switched off until `EnableAt`
    // activates it.
    if (const Ref<DebugTrigger> trigger = Scenes::Find<DebugTrigger>(Inactive::Include)) {
        trigger->EnableAt(DebugTrigger::BottomLeft);
    }
}

void DebuggerController::ToggleDebugPanel() {
    DebugConsole& console = *DebugConsole::Instance();
    if (console.IsPanelVisible()) {
        console.HidePanel();
    } else {
        console.ShowPanel(true);
        Device::Vibrate();
    }
}

void DebuggerController::CheckTapAndHold() {
    float& touchTime = Service<Hold>().touchTime;
    GetSelectableUnderPointer(currEventTarget);
    if (Input::TouchCount() != 1 && !Input::PointerIsHeld()) {
        touchTime = 0;
        currEventTarget = nullptr;
        // Taken only while nothing is held. A toggle makes the panel differ from it, so holding on
        // for six seconds does not toggle back.
        _lastVisibleState = IsPanelVisible();
    } else if (!currEventTarget) {
        touchTime += Time::Delta();
    }
    if (IsPanelVisible() == _lastVisibleState && touchTime >= MIN_TOUCH_TIME) {
        ToggleDebugPanel();
        touchTime = 0;
    }
}

void DebuggerController::GetSelectableUnderPointer(Ref<Control>& selectable) {
    const Ref<SceneObject> selected = EventSystem::Selected();
    if (!currEventTarget && EventSystem::IsPointerOverUi() && selected && selected != lastEventTarget) {
        lastEventTarget = selected;
        selectable = selected->GetInDescendants<Control>();
    }
}

} // namespace Bramblewick
