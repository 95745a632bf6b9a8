#pragma once

#include "game/startup/TermsGate.h"
#include "ui/navigation/handles/ViewControllerHandle.h"
#include "ui/navigation/stack/NavigationAwakeExtension.h"

namespace Bramblewick {

/// The start-up step of the navigation that waits for the terms of service and the login. The backend facade and the
/// help center must have been created before it runs.
class NavigationLoginExtension : public Jov::Core::AsyncNavigationSystem::NavigationAwakeExtension {
public:
    static void Describe(Fields<NavigationLoginExtension>& fields);

    /// Neither is used.
    std::string appStoreUrl;
    std::string androidStoreUrl;

    /// True until the player is logged in.
    bool DoExecuteBehaviour() override;
    /// When the server demands a newer version, it switches to the force-upgrade view and counts the login as done.
    Async<> Behaviour() override;

private:
    void OnLoginSuccess(const FernholdApi::LoginResult& result);
    void OnLoginError(const std::exception_ptr& error);
    void OnSettingsUpdated(const FernholdApi::SettingsData& settingsData);

    Jov::Core::AsyncNavigationSystem::ViewHandlePtr _forceUpgradeView;
    CancellationSource _cts;
    bool loginDone = false;
    TermsGate _terms;
};

} // namespace Bramblewick
