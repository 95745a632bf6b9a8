/*
 * Drives the look of one tab. Selecting animates label opacity, background tint and icon scale
 * over one shared duration, while enabling sets the icon's tint at once. The two change different
 * properties, so neither undoes the other.
 */
#include "ui/navigation/tabs/TabButton.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void TabButton::Describe(Fields<TabButton>& fields) {
    fields.Add("hideTextWhenUnselected", &TabButton::_hideTextWhenUnselected)
        .Add("text", &TabButton::_text)
        .Add("backgroundImage", &TabButton::_backgroundImage)
        .Add("icon", &TabButton::_icon)
        .Add("selectedColor", &TabButton::_selectedColor)
        .Add("defaultColor", &TabButton::_defaultColor)
        .Add("iconSelectedScale", &TabButton::_iconSelectedScale)
        .Add("transform", &TabButton::_transform)
        .Add("notificationBadge", &TabButton::_notificationBadge)
        .Add("button", &TabButton::_button);
}

void TabButton::Setup(float defaultWidth, float selectedWidth) {
    _defaultWidth = defaultWidth;
    _selectedWidth = selectedWidth;
}

void TabButton::SetToggleState(bool selected, float duration) {
    // The label fades out only if the tab is unselected and the flag is set. With the flag off,
    // the target is 1 in both states.
    Tweens::Opacity(_text, selected || !_hideTextWhenUnselected ? 1.0f : 0.0f, duration);
    Tweens::Tint(_backgroundImage, selected ? _selectedColor : _defaultColor, duration);
    Tweens::Scale(&_icon->Object(), selected ? _iconSelectedScale : 1.0f, duration);
}

void TabButton::SetEnabled(bool enabled) {
    _icon->SetTint(enabled ? Color::White() : Color::Black());
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
