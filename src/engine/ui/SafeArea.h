#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick {

/// Keeps its object's anchors on the part of the screen that no notch covers. The parent must fill the screen.
class SafeArea : public Component {
public:
protected:
    void OnEnabled() override;
    void OnEarlyUpdate() override;

private:
    void Apply();
};

} // namespace Bramblewick
