/*
 * Builds a `mailto:` link with the game, user and device facts in its body and opens it. A click
 * leads to `OpenEmail`, which gathers the facts afresh each time. The label follows the language
 * through a subscription held between `OnEnabled` and `OnDisabled`.
 */
#include "helpcenter/screens/ContactButtonElement.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/localisation/StringExtension.h"

namespace Bramblewick::JovCenterTool {

namespace {

constexpr char NewLine = ContactButtonElement::NewLineSeparator;

// Falls back to the default address when the configured one doesn't pass as an email.
std::string SupportAddress() {
    const std::string& address = JovCenterSettings::SupportEmailAddress();
    return StringExtension::IsValidEmail(address) ? address
                                                  : std::string(JovCenterSettings::DefaultSupportEmailAddress);
}

std::string MailBody() {
    const DeviceFacts& facts = Device::Facts();
    const std::string device =
        fmt::format("{0} - {1} [{2}]", facts.Model, facts.OperatingSystem, Localisation::GetSystemLanguageName());
    const std::string& username = JovCenterSettings::Username();
    // Without a username this is one line feed, which leaves a blank line after the device. For
    // "Ann" it is "Username: Ann" and two line feeds, so the blank line follows the name instead.
    const std::string userLine =
        username.empty() ? std::string{NewLine} : fmt::format("Username: {0}{1}{1}", username, NewLine);
    // Argument 7 is the line feed and is reused throughout, so an argument added before it shifts
    // its number. `userLine` brings its own line feeds.
    return fmt::format("G:{0}{7} U:{1}{7} V:{2}{7} L:{3}{7} D:{4}{7}{5}{6}{7}{7}",
                       JovCenterSettings::GetGameStringId(static_cast<int>(JovCenterSettings::GameId())),
                       JovCenterSettings::UserId(), Application::Version(), Localisation::GetCurrentCultureName(),
                       device, userLine, Localisation::GetString("support_email_body"), NewLine);
}

} // namespace

void ContactButtonElement::OpenEmail() {
    // Body and subject are escaped separately, before the link is put together, so that its own
    // "?" and "&" remain separators.
    const std::string body = StringExtension::Escape(MailBody());
    JovCenter::TriggerEvent({"Contact", JovCenterEventType::Interaction});
    const std::string subject = StringExtension::Escape(Localisation::GetString("support_email_subject"));
    Application::OpenUrl(fmt::format("mailto:{0}?subject={1}&body={2}", SupportAddress(), subject, body));
}

void ContactButtonElement::ApplyTheme() {
    Style(_textField, Theme().TitleFont(), Theme().ButtonFontSize(), Theme().GenericButtonForegroundColor());
    SetBackgroundColor(Theme().GenericButtonBackgroundColor());
}

void ContactButtonElement::OnEnabled() {
    // Written at once as well, since a language change while disabled went unheard.
    ShowLabel();
    Localisation::OnLocalisationChanged().Add(this, [this](Language) { ShowLabel(); });
}

void ContactButtonElement::OnDisabled() {
    // Undoes the subscription, so that enabling the button again doesn't add a second one.
    Localisation::OnLocalisationChanged().RemoveAll(this);
}

void ContactButtonElement::ShowLabel() {
    SetText(Localisation::GetString("send_email"));
}

} // namespace Bramblewick::JovCenterTool
