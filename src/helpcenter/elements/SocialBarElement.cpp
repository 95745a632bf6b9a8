/*
 * Reports a click on a footer button as an interaction event and then opens the matching web
 * address. The handlers are registered once the element starts, but they read the address at click
 * time from the element's own settings, which OnEnabled fills. All three buttons must be bound
 * before OnElementStart.
 */
#include "helpcenter/elements/SocialBarElement.h"

#include "engine/platform/Application.h"
#include "helpcenter/JovCenter.h"

namespace Bramblewick::JovCenterTool {

namespace {

void Follow(std::string_view link, const std::string& address) {
    JovCenter::TriggerEvent({link, JovCenterEventType::Interaction});
    Application::OpenUrl(address);
}

} // namespace

void SocialBarElement::Describe(Fields<SocialBarElement>& fields) {
    fields.Inherit<BaseElement>()
        .Add("_twitterButton", &SocialBarElement::_twitterButton)
        .Add("_facebookButton", &SocialBarElement::_facebookButton)
        .Add("_websiteButton", &SocialBarElement::_websiteButton);
}

void SocialBarElement::OnElementStart() {
    _twitterButton->OnClick().Add(this, [this] { Follow("Twitter", _settings.TwitterProfileAddress()); });
    _facebookButton->OnClick().Add(this, [this] { Follow("Facebook", _settings.FacebookProfileAddress()); });
    _websiteButton->OnClick().Add(this, [this] { Follow("Website", _settings.WebsiteAddress()); });
}

} // namespace Bramblewick::JovCenterTool
