#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick {

/// Shows covers for the notch on a phone whose safe area is shorter than its screen. It decides whenever it is enabled.
class iPhoneXNotchController : public Component {
public:
    static void Describe(Fields<iPhoneXNotchController>& fields);

    [[nodiscard]] static bool IsIpad();

protected:
    void OnEnabled() override;

private:
    std::vector<Ref<SceneObject>> notch;
    bool active = false;
};

} // namespace Bramblewick
