#pragma once

#include "game/popups/PopUp.h"

namespace Bramblewick {

class Button;

/// The popup of a tutorial step. Its close button, if it has one, ends the step.
class TutorialPopup : public PopUp {
public:
    static void Describe(Fields<TutorialPopup>& fields);

protected:
    void OnCreated() override;

private:
    void OnCloseClick();

    Ref<Button> _closeButton;
};

} // namespace Bramblewick
