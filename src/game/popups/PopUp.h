#pragma once

#include "engine/scene/SceneObject.h"

namespace Bramblewick {

namespace WendleCommon {
class AnimationActivator;
}

/// Base of the game scene's popups. A popup destroys itself when it has been hidden, and ignores its buttons meanwhile.
class PopUp : public Component {
public:
    static void Describe(Fields<PopUp>& fields);

    [[nodiscard]] bool Hiding() const { return _hiding; }
    /// Through the `AnimationActivator` on the object, or without one at once.
    void HidePopup();
    void OnCloseAnimFinished();
    /// Dismisses the manager's current popup, whichever that is.
    void DismissPopup();

protected:
    void OnEnabled() override;

private:
    Ref<WendleCommon::AnimationActivator> _animActivator;
    bool _hiding = false;
};

} // namespace Bramblewick
