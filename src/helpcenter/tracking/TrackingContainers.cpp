/*
 * Puts the texts and colours of the opt-in config into the two views that go with the system's
 * tracking prompt. UpdateUi can run again with a newer config or another language, as it
 * overwrites what it set before. The plate also sizes the space for the prompt whenever it is
 * enabled, while the popup passes the click on its button on as OnApproved.
 */
#include "helpcenter/tracking/TrackingContainers.h"

#include "engine/render/Screen.h"
#include "ui/navigation/toolkit/CanvasScalerUtils.h"

namespace Bramblewick::JovCenterTool {

using Config::IdfaOptInConfig;
using Config::IdfaPlateConfig;

namespace {

constexpr Language FallbackLanguage = Language::EN_US;

// Titles and buttons come through here as well as plain texts, so all of them get the same
// fallbacks: US English and the given key.
void Fill(TextElement& element, const Config::TextConfig& config, Language language, std::string_view fallbackKey) {
    element.SetText(config.GetText(language, FallbackLanguage, fallbackKey));
    element.SetTextColor(config.GetColor());
}

std::string JoinParagraphs(const Config::MultipleParagraphsConfig& config, Language language) {
    std::string text =
        config.GetParagraphText(0, language, FallbackLanguage, IdfaOptInConfig::DefaultDescAKey) + "\n\n";
    // The first paragraph is asked for in any case, with its default key as a fallback. The second
    // is added only if the config has it, so its default key never brings in a paragraph by
    // itself.
    if (config.HasParagraph(1)) {
        text += config.GetParagraphText(1, language, FallbackLanguage, IdfaOptInConfig::DefaultDescBKey);
    }
    return text;
}

} // namespace

void TrackingPlateContainer::Describe(Fields<TrackingPlateContainer>& fields) {
    fields.Add("_canvasScaler", &TrackingPlateContainer::_canvasScaler)
        .Add("_nativeAlertSpace", &TrackingPlateContainer::_nativeAlertSpace)
        .Add("_logo", &TrackingPlateContainer::_logo)
        .Add("_title", &TrackingPlateContainer::_title)
        .Add("_description", &TrackingPlateContainer::_description)
        .Add("_arrow", &TrackingPlateContainer::_arrow);
}

void TrackingPlateContainer::UpdateUi(const IdfaOptInConfig& idfaConfig, Language language) {
    const IdfaPlateConfig& plate = idfaConfig.plateConfig;
    _logo->SetColor(idfaConfig.logo.GetColor());
    Fill(*_title, plate.plateTitle, language, IdfaPlateConfig::DefaultPlateTitleKey);
    Fill(*_description, plate.plateDescription, language, IdfaPlateConfig::DefaultPlateDescKey);
    _arrow->Object().SetActive(plate.plateArrow.enabled);
    _arrow->SetTint(plate.plateArrow.GetColor());
}

void TrackingPlateContainer::OnEnabled() {
    const float scale = Jov::Core::Utils::CanvasScalerUtils::GetScaleFactor(
        Screen::Size().x, Screen::Size().y, ReferenceScreenWidth, ReferenceScreenHeight, _canvasScaler->Match());
    // Turns inches into canvas units: at a density of 450 and a scale of 1.5, 2 * 450 = 900 pixels
    // become 600 units, which the canvas scales back to 900. Without the division the space would
    // come out 1.5 times too large.
    _nativeAlertSpace->SetSize(Vec2(NativeAlertApproxSizeInInches * Screen::Density() / scale));
}

void TrackingPopupContainer::Describe(Fields<TrackingPopupContainer>& fields) {
    fields.Add("_logo", &TrackingPopupContainer::_logo)
        .Add("_title", &TrackingPopupContainer::_title)
        .Add("_description", &TrackingPopupContainer::_description)
        .Add("_image", &TrackingPopupContainer::_image)
        .Add("_acknowledgeButton", &TrackingPopupContainer::_acknowledgeButton);
}

void TrackingPopupContainer::UpdateUi(const IdfaOptInConfig& idfaConfig, Language language) {
    _logo->SetColor(idfaConfig.logo.GetColor());
    Fill(*_title, idfaConfig.title, language, IdfaOptInConfig::DefaultTitleKey);
    _description->SetText(JoinParagraphs(idfaConfig.description, language));
    _description->SetTextColor(idfaConfig.description.GetColor());
    Fill(*_acknowledgeButton, idfaConfig.buttonOk, language, IdfaOptInConfig::DefaultBtnOkKey);
    _acknowledgeButton->SetBackgroundColor(idfaConfig.buttonOk.GetBackgroundColor());
}

void TrackingPopupContainer::OnCreated() {
    // The popup does not ask the system itself; TrackingWrapper listens for this and does so.
    _acknowledgeButton->OnClick().Add(this, [this] { OnApproved.Raise(); });
}

} // namespace Bramblewick::JovCenterTool
