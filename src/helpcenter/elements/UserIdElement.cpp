/*
 * Labels a button with the current user id and swaps its icon once the id has been copied.
 * Enabling the element puts back the copy icon and reads the id again.
 */
#include "helpcenter/elements/UserIdElement.h"

#include "engine/platform/Clipboard.h"
#include "helpcenter/host/JovCenterSettings.h"

namespace Bramblewick::JovCenterTool {

void UserIdElement::Describe(Fields<UserIdElement>& fields) {
    fields.Inherit<ButtonElement>()
        .Add("_clipboardCopyIcon", &UserIdElement::_clipboardCopyIcon)
        .Add("_clipboardCopiedIcon", &UserIdElement::_clipboardCopiedIcon);
}

void UserIdElement::OnEnabled() {
    ShowIcon(_clipboardCopyIcon);
    SetText(fmt::format("Id:  {0}", JovCenterSettings::UserId()));
}

void UserIdElement::CopyUserId() {
    // Copies the bare number, without the "Id:" prefix of the label: for user 42 the clipboard
    // gets "42".
    Clipboard::SetText(std::to_string(JovCenterSettings::UserId()));
    ShowIcon(_clipboardCopiedIcon);
}

void UserIdElement::ShowIcon(const Sprite& icon) {
    if (ButtonIcon()) {
        ButtonIcon()->SetSprite(icon);
    }
}

} // namespace Bramblewick::JovCenterTool
