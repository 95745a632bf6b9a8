#pragma once

#include "engine/core/Living.h"

#include <exception>
#include <functional>

namespace Bramblewick {

namespace FernholdApi {
class SettingsData;
struct LoginResult;
} // namespace FernholdApi

/// What both forms of the start-up gate do about the terms of service: it asks for them when they are due, and
/// registers a player without an account once they are accepted.
class TermsGate : public Living {
public:
    static bool HasBeenAccepted();

    /// Initialises the help center and, unless a known player has accepted before, opens the popup. It opens it later,
    /// too, if the server turns out to have forgotten that player.
    void ShowGDPRPopup();

private:
    /// Notes that the popup is open, and gives its callback.
    std::function<void(bool)> AwaitAcceptance();
    void OnRegistrationRequired();
    void OnTermsOfServiceAccepted(bool accepted);

    bool _popupOpen = false;
    bool _registrationRequested = false;
};

/// How both forms of the start-up gate report the login.
namespace LoginLog {

void Success(const FernholdApi::LoginResult& result);
void Settings(const FernholdApi::SettingsData& settingsData);
/// Tells whether the server demands a newer version, which ends the wait for the login like a success.
[[nodiscard]] bool ErrorDemandsUpgrade(const std::exception_ptr& error);

} // namespace LoginLog
} // namespace Bramblewick
