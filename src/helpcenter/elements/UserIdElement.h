#pragma once

#include "helpcenter/elements/ButtonElement.h"

namespace Bramblewick::JovCenterTool {

/// Shows the player's id, and copies it when clicked.
class UserIdElement : public ButtonElement {
public:
    static void Describe(Fields<UserIdElement>& fields);

protected:
    void OnEnabled() override;
    void OnElementStart() override { OnClick().Add(this, &UserIdElement::CopyUserId); }

private:
    void CopyUserId();
    void ShowIcon(const Sprite& icon);

    Sprite _clipboardCopyIcon;
    Sprite _clipboardCopiedIcon;
};

} // namespace Bramblewick::JovCenterTool
