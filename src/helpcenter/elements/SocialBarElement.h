/*
 * A themed bar of three link buttons that keeps its own copy of the social settings.
 */
#pragma once

#include "helpcenter/elements/ButtonElement.h"
#include "helpcenter/host/JovCenterSettings.h"

namespace Bramblewick::JovCenterTool {

/// The links to the maker's pages.
class SocialBarElement : public BaseElement {
public:
    static void Describe(Fields<SocialBarElement>& fields);

    void ApplyTheme() override { SetBackgroundColor(Theme().GenericElementBackgroundColor()); }

protected:
    // Copied at each enabling, so addresses changed through SetSocialSettings while the bar is
    // enabled take effect when it is next enabled.
    void OnEnabled() override { _settings = JovCenterSettings::SocialSettings(); }
    void OnElementStart() override;

private:
    Ref<GenericButton> _twitterButton;
    Ref<GenericButton> _facebookButton;
    Ref<GenericButton> _websiteButton;
    JovCenterSocialSettings _settings;
};

} // namespace Bramblewick::JovCenterTool
