/*
 * Tints the backdrop image with the theme's colour or an override. Both setters go through
 * FindImage, which looks the image up on first need and keeps it.
 */
#include "helpcenter/host/OverlayBackground.h"

#include "engine/scene/SceneObject.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/theme/JovCenterTheme.h"

namespace Bramblewick::JovCenterTool {

void OverlayBackground::Describe(Fields<OverlayBackground>& fields) {
    fields.Add("_overlay", &OverlayBackground::_overlay).Add("_colorOverride", &OverlayBackground::_colorOverride);
}

void OverlayBackground::SetColor(Color color) {
    if (FindImage()) {
        // Remembered so that OnStart applies this colour again instead of the theme's. Without an
        // image nothing is remembered.
        _colorOverride = color;
        _overlay->SetTint(color);
    }
}

void OverlayBackground::ApplyTheme() {
    if (FindImage()) {
        _overlay->SetTint(JovCenterSettings::Theme().OverlayBackgroundColor());
    }
}

void OverlayBackground::OnStart() {
    if (_colorOverride) {
        SetColor(*_colorOverride);
    } else {
        ApplyTheme();
    }
}

bool OverlayBackground::FindImage() {
    if (!_overlay) {
        _overlay = Object().Get<Image>();
    }
    return static_cast<bool>(_overlay);
}

} // namespace Bramblewick::JovCenterTool
