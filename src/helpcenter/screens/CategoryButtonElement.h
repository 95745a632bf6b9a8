#pragma once

#include "helpcenter/elements/ButtonElement.h"

namespace Bramblewick::JovCenterTool {

/// A category or a section in a list.
class CategoryButtonElement : public ButtonElement {
public:
    void ApplyTheme() override { ApplyColors(Theme().CategoryForegroundColor(), Theme().CategoryBackgroundColor()); }
};

} // namespace Bramblewick::JovCenterTool
