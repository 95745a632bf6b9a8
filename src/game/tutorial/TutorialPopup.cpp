/*
 * Ties a step popup's optional close button to the tutorial controller, which ends the current
 * step and begins to wait for the next.
 */
#include "game/tutorial/TutorialPopup.h"

#include "engine/ui/controls/Button.h"
#include "game/tutorial/TutorialController.h"

namespace Bramblewick {

void TutorialPopup::Describe(Fields<TutorialPopup>& fields) {
    fields.Inherit<PopUp>().Add("_closeButton", &TutorialPopup::_closeButton);
}

void TutorialPopup::OnCreated() {
    if (_closeButton) {
        _closeButton->OnClick.Add(this, &TutorialPopup::OnCloseClick);
    }
}

void TutorialPopup::OnCloseClick() {
    // A click during the hiding animation would otherwise dismiss a second time.
    if (!Hiding()) {
        TutorialController::Instance()->DismissCurrentTutorial();
    }
}

} // namespace Bramblewick
