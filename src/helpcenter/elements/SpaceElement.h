#pragma once

#include "helpcenter/elements/BaseElement.h"

namespace Bramblewick::JovCenterTool {

/// A gap in a list.
class SpaceElement : public BaseElement {
public:
    void ApplyTheme() override { SetBackgroundColor(Theme().GenericElementBackgroundColor()); }
};

} // namespace Bramblewick::JovCenterTool
