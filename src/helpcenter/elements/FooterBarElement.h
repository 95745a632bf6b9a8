#pragma once

#include "helpcenter/elements/TextElement.h"

namespace Bramblewick::JovCenterTool {

class ContactButtonElement;
class SocialBarElement;

/// The invitation to get in touch, below the help center's screens.
class FooterBarElement : public BaseElement {
public:
    static void Describe(Fields<FooterBarElement>& fields);

    /// The setters take HTML.
    std::string TitleText() const { return _titleText->Text(); }
    void SetTitleText(const std::string& text);
    std::string BodyText() const { return _bodyText->Text(); }
    void SetBodyText(const std::string& text);
    const Ref<JovCenterTool::SocialBarElement>& SocialBarElement() const { return _socialBar; }
    const Ref<JovCenterTool::ContactButtonElement>& ContactButtonElement() const { return _contactButton; }

    /// `alwaysVisible` holds for every footer, until the next call on any of them.
    void Show(bool alwaysVisible);
    /// Does nothing while footers are always visible.
    void Hide();

    void ApplyTheme() override { SetBackgroundColor(Theme().GenericElementBackgroundColor()); }

protected:
    /// The footer writes its texts itself, and again whenever the language changes while it is shown.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowTexts();

    Ref<TitleElement> _titleText;
    Ref<TextElement> _bodyText;
    Ref<JovCenterTool::SocialBarElement> _socialBar;
    Ref<JovCenterTool::ContactButtonElement> _contactButton;
};

} // namespace Bramblewick::JovCenterTool
