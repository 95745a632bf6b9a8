/*
 * Decides when the terms popup opens and what follows its closing, and holds the login logging
 * that both start-up gates share. ShowGDPRPopup opens the popup or not, AwaitAcceptance supplies
 * its callback, and two flags keep a later registration event from opening a second one.
 */
#include "game/startup/TermsGate.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/SettingsData.h"
#include "backend/core/user/UserMethods.h"
#include "engine/core/Log.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/terms/TermsWrapper.h"
#include "net/connector/queue/QueueExecutor.h"

namespace Bramblewick {

using namespace FernholdApi;
using JovCenterTool::JovCenter;
using JovCenterTool::Language;

namespace {

UserMethods& Account() {
    return *Fernhold::Instance()->Get<UserMethods>();
}

} // namespace

bool TermsGate::HasBeenAccepted() {
    return JovCenter::TermsOfService()->HasBeenAccepted();
}

void TermsGate::ShowGDPRPopup() {
    // Comes first, because the calls below, HasBeenAccepted among them, go through the help
    // center.
    JovCenter::Init(Fernhold::Instance()->QueueExecutor());
    // Without local data there is no user id to pass on, so this case is settled before acceptance
    // is looked at.
    if (!Account().HasLocalUserData()) {
        JovCenter::TermsOfService()->OpenForNewPlayer(Language::EN_US, AwaitAcceptance());
    } else if (HasBeenAccepted()) {
        Log::Info("Terms of service already accepted");
    } else {
        JovCenter::TermsOfService()->OpenForExistingPlayer(Account().GetUserId(), Language::EN_US, AwaitAcceptance());
    }
    Account().OnRegistrationRequired().Add(this, &TermsGate::OnRegistrationRequired);
}

std::function<void(bool)> TermsGate::AwaitAcceptance() {
    _popupOpen = true;
    // The callback reaches the gate through a Ref that it tests first, and does nothing when that
    // is null.
    return [gate = Ref(this)](bool accepted) {
        if (gate) {
            gate->OnTermsOfServiceAccepted(accepted);
        }
    };
}

void TermsGate::OnRegistrationRequired() {
    // An open popup will lead to the registration itself, and one already requested needs no
    // second popup.
    if (!_popupOpen && !_registrationRequested) {
        JovCenter::TermsOfService()->OpenForNewPlayer(Language::EN_US, AwaitAcceptance());
    }
}

void TermsGate::OnTermsOfServiceAccepted(bool /*accepted*/) {
    _popupOpen = false;
    if (!Account().HasLocalUserData()) {
        _registrationRequested = true;
        Account().RequestAutoRegister(true);
    }
}

void LoginLog::Success(const LoginResult& result) {
    Log::Info("Successfully logged in {0}", result.UserId);
}

void LoginLog::Settings(const SettingsData& settingsData) {
    Log::Info("Settings: {0}", settingsData.Timestamp());
}

// The verdict hangs on the wording of the error message: without "force upgrade" in it, the caller
// keeps waiting.
bool LoginLog::ErrorDemandsUpgrade(const std::exception_ptr& error) {
    Log::Exception(error);
    const bool demandsUpgrade = Text::Contains(MessageOf(error), "force upgrade");
    if (demandsUpgrade) {
        Log::Info("Push force update view");
    }
    return demandsUpgrade;
}

} // namespace Bramblewick
