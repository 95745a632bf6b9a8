#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "backend/core/records/User.h"
#include "backend/core/user/LatchedSignal.h"
#include "backend/core/user/LoginResult.h"

namespace Bramblewick::FernholdApi {

/// The user module, as the facade and the other modules see it.
class IUserMethods {
public:
    virtual ~IUserMethods() = default;

    /// Logs in with the stored credentials, or else asks the server who owns this device.
    virtual void LoginOrRegister() = 0;

    virtual Event<const LoginResult&>& OnLoginSuccess() = 0;
    /// `MessageOf` gives the exception's text.
    virtual Event<const std::exception_ptr&>& OnLoginError() = 0;
    /// No user could be found for this device.
    virtual LatchedSignal& OnRegistrationRequired() = 0;
    /// The device matches several users; nobody is logged in until one is chosen.
    virtual Event<const std::vector<SessionUserAndWallet>&>& OnUserSelectionRequired() = 0;

    /// The flag of `OnRegistrationRequired`.
    virtual bool RegistrationRequired() const = 0;
    virtual void SetRegistrationRequired(bool required) = 0;
    virtual void TryRaiseOnRegistrationRequired() = 0;

    virtual bool HasLocalUserData() = 0;
    /// 0 when no user is stored.
    virtual std::int64_t GetUserId() = 0;
    virtual OptionalText GetFirebaseToken() = 0;

    virtual AnswerPromise<SessionUser> RequestRegisterPushId(const std::string& firebaseToken) = 0;
    virtual Promise<> RequestUnregisterPushId(const std::string& firebaseToken) = 0;
    virtual AnswerPromise<UserList> RequestReadUsers(std::vector<std::string> userIds) = 0;
};

} // namespace Bramblewick::FernholdApi
