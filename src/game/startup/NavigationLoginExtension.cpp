/*
 * Holds the navigation's start-up until the terms are accepted and the login is settled. Behaviour
 * attaches its listeners, lets TermsGate ask for the terms and then waits on a condition; the
 * listeners only set loginDone, which that condition reads.
 */
#include "game/startup/NavigationLoginExtension.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"
#include "backend/core/user/UserMethods.h"
#include "ui/navigation/stack/AsyncNavigation.h"
#include "ui/navigation/views/SceneSwitcherView.h"

namespace Bramblewick {

using namespace FernholdApi;
using namespace Jov::Core::AsyncNavigationSystem;

void NavigationLoginExtension::Describe(Fields<NavigationLoginExtension>& fields) {
    fields.Add("appStoreUrl", &NavigationLoginExtension::appStoreUrl)
        .Add("androidStoreUrl", &NavigationLoginExtension::androidStoreUrl)
        .Add("_forceUpgradeView", &NavigationLoginExtension::_forceUpgradeView);
}

bool NavigationLoginExtension::DoExecuteBehaviour() {
    return !Fernhold::Instance()->IsLoggedIn();
}

Async<> NavigationLoginExtension::Behaviour() {
    _cts = CancellationSource();
    const Ref<Fernhold> backend = Fernhold::Instance();
    // A login that came before this step will not be announced again.
    loginDone = loginDone || backend->IsLoggedIn();
    backend->Get<UserMethods>()->OnLoginSuccess().Add(this, &NavigationLoginExtension::OnLoginSuccess);
    backend->Get<UserMethods>()->OnLoginError().Add(this, &NavigationLoginExtension::OnLoginError);
    backend->Get<CommonMethods>()->OnSettingsUpdated().Add(this, &NavigationLoginExtension::OnSettingsUpdated);
    // Comes after the listeners, since accepting the terms can set off a registration whose
    // outcome they must hear.
    _terms.ShowGDPRPopup();
    co_await Until([this] { return TermsGate::HasBeenAccepted() && loginDone; }, _cts.Token());
}

void NavigationLoginExtension::OnLoginSuccess(const LoginResult& result) {
    LoginLog::Success(result);
    loginDone = true;
}

void NavigationLoginExtension::OnLoginError(const std::exception_ptr& error) {
    // Any other error is only logged, and the step goes on waiting.
    if (!LoginLog::ErrorDemandsUpgrade(error)) {
        return;
    }
    if (const Ref<SceneSwitcherView> switcher = AsyncNavigation::GetView<SceneSwitcherView>()) {
        switcher->SwitchScene(_forceUpgradeView);
    }
    // Set even when no switcher was found, so that the wait does not depend on the view. The terms
    // must still be accepted before the step ends.
    loginDone = true;
}

void NavigationLoginExtension::OnSettingsUpdated(const SettingsData& settingsData) {
    LoginLog::Settings(settingsData);
}

} // namespace Bramblewick
