/*
 * Closes a popup in steps: DismissPopup asks the manager, which calls HidePopup, and the object is
 * destroyed when the hide animation reports its end.
 */
#include "game/popups/PopUp.h"

#include "game/activators/AnimationActivator.h"
#include "game/popups/PopupManager.h"

namespace Bramblewick {

void PopUp::Describe(Fields<PopUp>& fields) {
    fields.Method("HidePopup", &PopUp::HidePopup).Method("DismissPopup", &PopUp::DismissPopup);
}

void PopUp::HidePopup() {
    // Set before the animation starts, so button handlers that check Hiding refuse clicks
    // throughout it.
    _hiding = true;
    if (_animActivator) {
        _animActivator->Hide([this] { OnCloseAnimFinished(); });
    } else {
        OnCloseAnimFinished();
    }
}

void PopUp::OnCloseAnimFinished() {
    Destroy(Ref(&Object()));
}

void PopUp::DismissPopup() {
    if (!_hiding) {
        PopupManager::Instance()->DismissPopup();
    }
}

void PopUp::OnEnabled() {
    _animActivator = Object().Get<WendleCommon::AnimationActivator>();
}

} // namespace Bramblewick
