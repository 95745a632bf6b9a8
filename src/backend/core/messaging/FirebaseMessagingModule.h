#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/user/UserRequests.h"
#include "telemetry/services/Services.h"

namespace Bramblewick::FernholdApi {

/// From a login to the next logout, registers new push tokens and hands the server's pushes to the push handler.
class FirebaseMessagingModule : public FernholdMethods<UserRequests> {
public:
    static constexpr std::string_view Tag = "FirebaseMessagingModule";

    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;

private:
    void OnTokenReceived(Telemetry::IMessagingService& sender, const Telemetry::TokenReceivedEventArgs& event);
    void OnMessageReceived(Telemetry::IMessagingService& sender, const Telemetry::MessageReceivedEventArgs& event);

    bool _isSubscribed = false;
};

} // namespace Bramblewick::FernholdApi
