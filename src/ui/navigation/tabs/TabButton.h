#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui/navigation/tabs/NotificationBadge.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

class TabButton : public Component {
public:
    static void Describe(Fields<TabButton>& fields);

    void Setup(float defaultWidth, float selectedWidth);
    /// Tweens label, background and icon into the selected or the plain look.
    void SetToggleState(bool selected, float duration);
    /// Blacks out the icon of a disabled tab. It hides the component's own switch, which it leaves alone.
    void SetEnabled(bool enabled);
    void UpdateEnabledState() {}

    [[nodiscard]] const Ref<SceneObject>& ContentTransform() const { return _transform; }
    [[nodiscard]] const Ref<AsyncNavigationSystem::NotificationBadge>& NotificationBadge() const {
        return _notificationBadge;
    }
    [[nodiscard]] const Ref<Bramblewick::Button>& Button() const { return _button; }

private:
    bool _hideTextWhenUnselected = false;
    Ref<Label> _text;
    Ref<Image> _backgroundImage;
    Ref<Image> _icon;
    Color _selectedColor;
    Color _defaultColor;
    float _iconSelectedScale = 1.1f;
    Ref<SceneObject> _transform;
    Ref<AsyncNavigationSystem::NotificationBadge> _notificationBadge;
    Ref<Bramblewick::Button> _button;
    float _defaultWidth = 0;
    float _selectedWidth = 0;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
