/*
 * Declares a themed logo and a component that chooses the sprite once, on creation.
 */
#pragma once

#include "helpcenter/elements/BaseElement.h"

namespace Bramblewick::JovCenterTool {

class LogoElement : public BaseElement {
public:
    static void Describe(Fields<LogoElement>& fields);

    // The type is qualified because inside the class the method's own name hides it.
    Bramblewick::Color Color() const { return _logoImage->Tint(); }
    void SetColor(Bramblewick::Color color) { _logoImage->SetTint(color); }

    void ApplyTheme() override;

private:
    Ref<Image> _logoImage;
};

/// Shows the logo of the company that the settings name.
class LogoSelector : public Component {
public:
    static void Describe(Fields<LogoSelector>& fields);

protected:
    void OnCreated() override;

private:
    Ref<Image> _logoImage;
    Sprite _jovLogo;
    Sprite _velmarisLogo;
};

} // namespace Bramblewick::JovCenterTool
