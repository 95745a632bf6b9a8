#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick::Jov::Core::Utils {

/// Anchors its object to the safe area each time it is enabled. The parent must fill the screen.
class ApplySafeArea : public Component {
public:
    static void Describe(Fields<ApplySafeArea>& fields);

protected:
    void OnEnabled() override;

private:
    bool _correctX = true;
    bool _correctY = true;
};

} // namespace Bramblewick::Jov::Core::Utils
