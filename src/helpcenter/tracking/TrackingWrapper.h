#pragma once

#include "helpcenter/privacy/ITrackingUtils.h"
#include "helpcenter/views/AbstractViewWrapper.h"

namespace Bramblewick::JovCenterTool {

class OverlayBackground;
class PrivacyManager;
class TrackingPlateContainer;
class TrackingPopupContainer;

/// Asks for permission to track the player, in the way that the server's document chooses, and reports each step.
class TrackingWrapper : public AbstractViewWrapper {
public:
    static void Describe(Fields<TrackingWrapper>& fields);

    /// Opens if it should be presented; otherwise the callback gets the present status. Obsolete for outside callers.
    bool TryOpen(JovCenterTool::Language language, AuthorizationEvent authorizationStatusCallback);
    /// Asks in any case. The optional callback gets the system's answer.
    void Open(JovCenterTool::Language language, AuthorizationEvent authorizationStatusCallback);
    void Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) override;

    bool ShouldBePresented() const;
    bool HasConsented() const;
    bool GetFanAdvertiserTrackingEnabledFlag() const { return HasConsented(); }

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateUi(); }

private:
    void ShowPlate(JovCenterTool::Language language);
    void ShowCustomPopup(JovCenterTool::Language language);
    void HideContainers();
    void OnPopupApproved();
    /// `afterwards` follows the handling of the system's answer.
    void AskSystem(std::function<void()> afterwards);
    void RequestTrackingPermission(AuthorizationEvent callback);
    void ProcessAuthorizationResult(AuthorizationStatus result);
    /// The decision is not reported.
    void TrackShouldBePresented(bool /*shouldBePresented*/) {}
    void UpdateUi();

    Ref<OverlayBackground> _overlay;
    Ref<TrackingPopupContainer> _customPopupContainer;
    Ref<TrackingPlateContainer> _platePopupContainer;
    Ref<PrivacyManager> _privacyManager;
    AuthorizationEvent _authorizationStatusCallback;
};

} // namespace Bramblewick::JovCenterTool
