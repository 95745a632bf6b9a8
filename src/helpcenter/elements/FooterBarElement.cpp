/*
 * Fills the footer with localised texts while it is enabled and controls whether it may be hidden.
 * The flag for that is shared by all footers through a service, not kept in each one.
 */
#include "helpcenter/elements/FooterBarElement.h"

#include "engine/core/Runtime.h"
#include "helpcenter/elements/SocialBarElement.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/localisation/StringExtension.h"
#include "helpcenter/screens/ContactButtonElement.h"

namespace Bramblewick::JovCenterTool {

namespace {

struct AllFooters {
    bool _alwaysVisible = false;
};

} // namespace

void FooterBarElement::Describe(Fields<FooterBarElement>& fields) {
    fields.Inherit<BaseElement>()
        .Add("_titleText", &FooterBarElement::_titleText)
        .Add("_bodyText", &FooterBarElement::_bodyText)
        .Add("_socialBar", &FooterBarElement::_socialBar)
        .Add("_contactButton", &FooterBarElement::_contactButton);
}

void FooterBarElement::SetTitleText(const std::string& text) {
    // The label holds the converted text, so TitleText() does not return the HTML that was passed
    // in.
    _titleText->SetText(StringExtension::ConvertHtmlTags(text));
}

void FooterBarElement::SetBodyText(const std::string& text) {
    _bodyText->SetText(StringExtension::ConvertHtmlTags(text));
}

void FooterBarElement::Show(bool alwaysVisible) {
    Service<AllFooters>()._alwaysVisible = alwaysVisible;
    BaseElement::Show();
}

void FooterBarElement::Hide() {
    if (!Service<AllFooters>()._alwaysVisible) {
        BaseElement::Hide();
    }
}

void FooterBarElement::OnEnabled() {
    // The language may have changed while the footer was disabled and not listening, so the texts
    // are written anew before it subscribes.
    ShowTexts();
    Localisation::OnLocalisationChanged().Add(this, [this](Language) { ShowTexts(); });
}

void FooterBarElement::OnDisabled() {
    // Without this, each enabling would add one more handler, and a disabled footer would go on
    // rewriting its texts.
    Localisation::OnLocalisationChanged().RemoveAll(this);
}

void FooterBarElement::ShowTexts() {
    SetTitleText(Localisation::GetString("contact_us"));
    SetBodyText(Localisation::GetString("contact_us_description"));
}

} // namespace Bramblewick::JovCenterTool
