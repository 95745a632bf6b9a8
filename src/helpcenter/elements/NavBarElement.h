#pragma once

#include "helpcenter/elements/ButtonElement.h"

namespace Bramblewick::JovCenterTool {

/// The help center's heading, with its back and done buttons.
class NavBarElement : public TitleElement {
public:
    static void Describe(Fields<NavBarElement>& fields);

    void HideBackButton() { SetBackButtonShown(false); }
    void ShowBackButton() { SetBackButtonShown(true); }

    void ApplyTheme() override;

protected:
    void OnEnabled() override;
    void OnElementStart() override;

private:
    void SetBackButtonShown(bool shown);

    Ref<GenericButton> _backButton;
    Ref<GenericButton> _doneButton;
};

} // namespace Bramblewick::JovCenterTool
