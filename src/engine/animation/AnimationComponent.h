#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick {

/// A component that is advanced in game time while it is active and enabled: after updates and routines, before
/// late updates, and in the order in which such components were enabled.
class AnimationComponent : public Component {
protected:
    void OnEnabled() override;
    virtual void Advance(float seconds) = 0;

private:
    friend class AnimationComponents;

    bool _listed = false;
};

} // namespace Bramblewick
