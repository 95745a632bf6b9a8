#pragma once

#include "engine/ui/controls/Button.h"
#include "helpcenter/elements/TextElement.h"

namespace Bramblewick::JovCenterTool {

class ButtonElement : public TitleElement {
public:
    static void Describe(Fields<ButtonElement>& fields);

    virtual BoundEvent<>& OnClick() const { return _button->OnClick; }
    virtual void SetOnClick(BoundEvent<> onClick) { _button->OnClick = std::move(onClick); }
    /// Either may be none.
    const Ref<Image>& ButtonIcon() const { return _buttonIcon; }
    const Ref<Image>& ActionIcon() const { return _actionIcon; }

    void ApplyTheme() override;

protected:
    /// Styles the label, both icons and the background.
    void ApplyColors(Color foreground, Color background);

private:
    Ref<Button> _button;
    Ref<Image> _buttonIcon;
    Ref<Image> _actionIcon;
};

/// A button whose icons keep their own colours.
class GenericButton : public ButtonElement {
public:
    void ApplyTheme() override;
};

} // namespace Bramblewick::JovCenterTool
