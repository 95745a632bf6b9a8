#include "backend/core/user/UserMethods.h"

#include "engine/core/Log.h"
#include "net/connector/Utils.h"
#include "net/connector/wire/Encryption.h"

namespace Bramblewick::FernholdApi {
namespace {

bool AreCredentialsRefused(const std::exception& failure) {
    using TessaroConnector::ServerError;
    using TessaroConnector::Utils::IsServerError;
    const auto* request = dynamic_cast<const FernholdRequestException*>(&failure);
    return request && (IsServerError(request->Error(), ServerError::UNKOWN_USERNAME) ||
                       IsServerError(request->Error(), ServerError::WRONG_PASSWORD));
}

std::shared_ptr<SessionUser> ExpectSession(const std::shared_ptr<SessionUser>& answer) {
    if (answer->userId == 0 || !HasText(answer->session)) {
        throw std::runtime_error("The login answer has no user id or no session");
    }
    return answer;
}

} // namespace

void UserMethods::LoginOrRegister() {
    SessionUser stored;
    stored.username = _corePlayerData->GetUsername();
    stored.password = _corePlayerData->GetPassword();
    stored.email = _corePlayerData->GetEmail();
    if (HasText(stored.username) && HasText(stored.password)) {
        RequestLogin(stored);
    } else {
        IdentifyUser();
    }
}

UserMethods::PlayerPromise UserMethods::RequestLogin(const SessionUser& sessionUser) {
    Utils::Log(Tag, "Logging in player");
    _corePlayerData->SetCredentials(sessionUser.userId, sessionUser.username, sessionUser.email, sessionUser.password);
    return Utils->GetAdvertisingId()
        .Then(this, [this, sessionUser](const std::string& id) { return Requests->Login(sessionUser, id); })
        .Then(&ExpectSession)
        .Catch(this, [this](const std::exception_ptr& failure) { OnLoginFailed(failure); })
        .Then(this, [this](const std::shared_ptr<SessionUser>& user) {
            OnLoggedIn(*user);
            return _corePlayerData->GetOrCreateNew();
        });
}

UserMethods::PlayerPromise UserMethods::RequestLogin(std::string username, std::string_view password) {
    SessionUser user;
    user.username = std::move(username);
    user.password = TessaroConnector::Encryption::Encode(password);
    user.deviceId = Utils->GetDeviceId();
    return RequestLogin(user);
}

void UserMethods::RequestAutoRegister(bool acceptedTermsOfService) {
    Utils::Log(Tag, "Auto registering player");
    Requests->AutoRegister(Utils->GetDeviceId(), acceptedTermsOfService, false)
        .Catch([](const std::exception& failure) {
            Utils::LogError(Tag, fmt::format("Auto register error: {0}", failure.what()));
        })
        .Done(this, [this](const std::shared_ptr<SessionUser>& user) {
            Utils::Log(Tag, "Saving auto registered player");
            UpdateLocalPlayerData(*user);
            RequestLogin(*user);
        });
}

UserMethods::PlayerPromise UserMethods::RequestLoginFacebook(std::string fbUserId, std::string tokenForBusiness,
                                                             std::string fbName) {
    SessionUser user;
    user.deviceId = Utils->GetDeviceId();
    user.facebookId = std::move(fbUserId);
    user.facebookTokenForBusiness = std::move(tokenForBusiness);
    user.facebookName = std::move(fbName);
    return StorePlayerFrom(Utils->GetAdvertisingId().Then(
        this, [this, user](const std::string& id) { return Requests->LoginFacebook(user, id); }));
}

void UserMethods::IdentifyUser() {
    if (_identificationMethod == IdentificationMethod::Multi) {
        RequestIdentifyUser();
    } else if (_identificationMethod == IdentificationMethod::Legacy) {
        RequestDeviceLogin();
    }
}

void UserMethods::RequestDeviceLogin() {
    Utils::Log(Tag, "Attempting to login using device credentials");
    AdvertisingIdOrEmpty()
        .Then(this, [this](const std::string& id) { return Requests->DeviceLogin(Utils->GetDeviceId(), id); })
        .Catch(this,
               [this](const std::exception& failure) {
                   Utils::Log(Tag, fmt::format("Device login error: {0}", failure.what()));
                   RequireRegistration();
               })
        .Done(this, [this](const std::shared_ptr<SessionUser>& user) {
            UpdateLocalPlayerData(*user);
            Utils::Log(Tag, "Saving device player");
            RequestLogin(*user);
        });
}

void UserMethods::RequestIdentifyUser() {
    Utils::Log(Tag, "Attempting to identify user using multi user method.");
    const auto identify = [this, facebook = *_facebookData->GetOrCreateNew()](const std::string& advertisingId) {
        return Requests->IdentifyUser(Utils->GetDeviceId(), advertisingId, facebook.Id(), facebook.TokenForBusiness(),
                                      _currencyIdsToLookup, _includeUserStateLookup);
    };
    AdvertisingIdOrEmpty()
        .Then(this, identify)
        .Then(this, [this](const OptionalList<SessionUserAndWallet>& users) { OnIdentified(OrEmpty(users)); })
        .Catch(this, [this](const std::exception& failure) {
            Utils::Log(Tag, fmt::format("Identify user error: {0}", failure.what()));
            RequireRegistration();
        });
}

void UserMethods::OnIdentified(const std::vector<SessionUserAndWallet>& users) {
    if (users.empty()) {
        RequireRegistration();
    } else if (users.size() == 1) {
        const SessionUser& user = users.front().user.value();
        UpdateLocalPlayerData(user);
        RequestLogin(user);
    } else if (_onUserSelectionRequired.Empty()) {
        Utils::LogError(Tag, "You're attempting to use the new multi user identification without registering a "
                             "'OnUserSelectionRequired' action in UserMethods.'");
    } else {
        _onUserSelectionRequired.Raise(users);
    }
}

Promise<std::string> UserMethods::AdvertisingIdOrEmpty() const {
    return Utils->GetAdvertisingId().Catch([] { return std::string(); });
}

void UserMethods::RequireRegistration() {
    SetRegistrationRequired(true);
    TryRaiseOnRegistrationRequired();
}

void UserMethods::OnLoginFailed(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Utils::LogError(Tag, Utils::FullText(exception));
        _onLoginError.Raise(failure);
        if (AreCredentialsRefused(exception)) {
            UpdateLocalPlayerData(SessionUser());
            // The server may name the same refused credentials again.
            if (!std::exchange(_hasIdentifiedAfterRefusal, true)) {
                IdentifyUser();
            }
        }
    }
}

void UserMethods::OnLoggedIn(const SessionUser& user) {
    _hasIdentifiedAfterRefusal = false;
    try {
        UpdateLocalPlayerData(user);
        _onLoginSuccess.Raise(LoginResult::Tessaro(user.userId, *user.session));
    } catch (...) {
        // Most callers drop the promise that this rejects.
        Log::Exception(std::current_exception());
        throw;
    }
}

} // namespace Bramblewick::FernholdApi
