#pragma once

#include "engine/ui/Canvas.h"
#include "helpcenter/async/LockedEvent.h"
#include "helpcenter/config/IdfaOptInConfig.h"
#include "helpcenter/elements/ButtonElement.h"
#include "helpcenter/elements/LogoElement.h"

namespace Bramblewick::JovCenterTool {

/// Frames the place where the system's own prompt appears. Its elements must keep their own look, or their start would
/// overwrite the document's colours.
class TrackingPlateContainer : public Component {
public:
    static constexpr float NativeAlertApproxSizeInInches = 2;
    static constexpr float ReferenceScreenWidth = 1080;
    static constexpr float ReferenceScreenHeight = 1920;

    static void Describe(Fields<TrackingPlateContainer>& fields);

    void UpdateUi(const Config::IdfaOptInConfig& idfaConfig, Language language);

protected:
    void OnEnabled() override;

private:
    Ref<Canvas> _canvasScaler;
    Ref<SceneObject> _nativeAlertSpace;
    Ref<LogoElement> _logo;
    Ref<TitleElement> _title;
    Ref<TextElement> _description;
    Ref<Image> _arrow;
};

/// Explains the system's prompt before it appears. Its elements keep their own look too.
class TrackingPopupContainer : public Component {
public:
    static void Describe(Fields<TrackingPopupContainer>& fields);

    LockedEvent<> OnApproved;

    void UpdateUi(const Config::IdfaOptInConfig& idfaConfig, Language language);

protected:
    void OnCreated() override;

private:
    Ref<LogoElement> _logo;
    Ref<TitleElement> _title;
    Ref<TextElement> _description;
    Ref<Image> _image;
    Ref<ButtonElement> _acknowledgeButton;
};

} // namespace Bramblewick::JovCenterTool
