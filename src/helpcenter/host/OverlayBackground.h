#pragma once

#include "engine/ui/Image.h"

#include <optional>

namespace Bramblewick::JovCenterTool {

/// The backdrop behind the wrappers, in the theme's colour unless it was given another.
class OverlayBackground : public Component {
public:
    static void Describe(Fields<OverlayBackground>& fields);

    /// Both do nothing without an image.
    void SetColor(Color color);
    void ApplyTheme();

protected:
    void OnStart() override;

private:
    bool FindImage();

    Ref<Image> _overlay;
    std::optional<Color> _colorOverride;
};

} // namespace Bramblewick::JovCenterTool
