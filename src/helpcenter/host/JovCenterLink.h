#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick::JovCenterTool {

/// Lets a button of any scene open the center, for the player of this device and in the device's language:
///
///     "components": [{"type": "JovCenterLink"}, {"type": "Button", "onClick": [{"method": "OpenHelpCenter"}]}]
class JovCenterLink : public Component {
public:
    static void Describe(Fields<JovCenterLink>& fields);

    void OpenHelpCenter();
    void OpenDataManagement();
};

} // namespace Bramblewick::JovCenterTool
