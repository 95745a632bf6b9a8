#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/statistics/OnlineUsers.h"
#include "backend/core/user/Audience.h"
#include "backend/core/user/CorePlayerPersistedData.h"
#include "backend/core/user/FacebookData.h"
#include "backend/core/user/IUserMethods.h"
#include "backend/core/user/InventoryData.h"
#include "backend/core/user/UserRequests.h"

namespace Bramblewick::FernholdApi {

enum class IdentificationMethod {
    /// The server names one user for the device.
    Legacy,
    /// The server lists every user that matches.
    Multi,
};

inline EnumTable DescribeEnum(IdentificationMethod) {
    return {"Legacy", "Multi"};
}

/// Finds, registers and logs in the player, keeps what the server says about them, and offers the account operations.
/// A failed request rejects its promise with a `FernholdRequestException` and leaves the stored records alone.
class UserMethods : public FernholdMethods<UserRequests>, public IUserMethods {
public:
    using OnlineApplicationActivity = FernholdApi::OnlineApplicationActivity;
    using PlayerPromise = Promise<std::shared_ptr<FernholdApi::CorePlayerData>>;

    static constexpr std::string_view Tag = "UserMethods";

    static void Describe(Fields<UserMethods>& fields);

    /// Takes back the push token, if one is stored.
    Promise<> OnWillLogout() override;
    void OnLogout(bool clearPersistence) override;

    Event<const LoginResult&>& OnLoginSuccess() override { return _onLoginSuccess; }
    Event<const std::exception_ptr&>& OnLoginError() override { return _onLoginError; }
    LatchedSignal& OnRegistrationRequired() override { return _onRegistrationRequired; }
    Event<const std::vector<SessionUserAndWallet>&>& OnUserSelectionRequired() override {
        return _onUserSelectionRequired;
    }
    Event<>& OnLoggedOut() { return _onLoggedOut; }
    Event<const FernholdApi::CorePlayerData&>& OnUsernameUpdated() { return _onUsernameUpdated; }

    bool RegistrationRequired() const override { return _onRegistrationRequired.IsSet(); }
    void SetRegistrationRequired(bool required) override { _onRegistrationRequired.Set(required); }
    void TryRaiseOnRegistrationRequired() override { _onRegistrationRequired.TryRaise(); }

    bool HasLocalUserData() override { return GetUserId() != 0; }
    std::int64_t GetUserId() override { return _corePlayerData->GetUserId(); }
    OptionalText GetFirebaseToken() override { return _corePlayerData->GetFirebaseToken(); }

    const std::shared_ptr<CorePlayerPersistedData>& CorePlayerData() const { return _corePlayerData; }
    const std::shared_ptr<CorePlayerPersistedData>& CoreUserData() const { return _corePlayerData; }
    const std::shared_ptr<FacebookPersistedData>& FacebookData() const { return _facebookData; }
    const std::shared_ptr<InventoryPersistedData>& InventoryData() const { return _inventoryData; }
    const std::shared_ptr<ABTestPersistedData>& AbTestData() const { return _abTestData; }
    const std::shared_ptr<SegmentationPersistedData>& SegmentationData() const { return _segmentationData; }

    void LoginOrRegister() override;
    /// Stores the credentials and logs in with them. When the server refuses them, the stored user is cleared and the
    /// device is identified anew, once until a login succeeds.
    PlayerPromise RequestLogin(const SessionUser& sessionUser);
    /// The typed password is neither sent nor stored, only its digest.
    PlayerPromise RequestLogin(std::string username, std::string_view password);
    /// Registers this device and logs in. A failure is only logged.
    virtual void RequestAutoRegister(bool acceptedTermsOfService);
    /// Stores the account, but raises no login event and so starts no session.
    PlayerPromise RequestLoginFacebook(std::string fbUserId, std::string tokenForBusiness, std::string fbName);

    virtual AnswerPromise<AccountTokenResponse> GenerateAccountToken();
    virtual AnswerPromise<SessionUser> ReadUserWithAccountToken(std::string accountToken);
    virtual AnswerPromise<Response> RecoverUserWithEmailAndAccountToken(std::string email);

    virtual AnswerPromise<SessionUser> RequestRegisterPushId(const OptionalText& deviceToken,
                                                             const std::string& firebaseToken);
    /// Also clears the stored device token.
    AnswerPromise<SessionUser> RequestRegisterPushId(const std::string& firebaseToken) override;
    Promise<> RequestUnregisterPushId(const std::string& firebaseToken) override;

    /// Puts "userId" into `parameters`.
    virtual PlayerPromise RequestUpdateUser(UserParameters& parameters);
    virtual PlayerPromise RequestUpdateUsername(std::string username);

    virtual AnswerPromise<Response> ReportUserRequest(std::string description, std::int64_t reportedUserId,
                                                      ReportContext context);
    virtual AnswerPromise<Response> BlockUserRequest(std::int64_t userId);
    virtual AnswerPromise<Response> UnblockUserRequest(std::int64_t userId);

    AnswerPromise<UserList> RequestReadUsers(std::vector<std::string> userIds) override;
    virtual AnswerPromise<UserList> RequestReadUsersByFacebookIds(std::vector<std::string> facebookIds);

    void RequestUpdatePlayerApplicationActivity(int activityId, bool sendRequest);
    [[deprecated("Use the overload that takes activityId as an integer instead.")]]
    void RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity, bool sendRequest);
    [[deprecated("Use the overload that takes activityId as an integer instead.")]]
    void RequestUpdatePlayerApplicationActivity(OnlineApplicationActivity activity, std::string bucketNamespace,
                                                std::int64_t referenceValue, bool sendRequest);

    /// Statistic values keep their low 32 bits. An answer with a nameless statistic rejects.
    Promise<std::vector<UserWithStatEntries>>
    RequestFindUsersOnline(std::string onlineNamespace, std::int64_t referenceValue,
                           const std::vector<OnlineUserStatisticsRequest>& statisticsRequests,
                           int desiredNumberOfUsers);
    AnswerPromise<RankingResponse> RequestUserRanking(const RankingOwner& owner,
                                                      const RankingTemplateName& templateName,
                                                      OptionalText rankingNamespace);

private:
    void CheckRecords();
    void IdentifyUser();
    void RequestDeviceLogin();
    void RequestIdentifyUser();
    void OnIdentified(const std::vector<SessionUserAndWallet>& users);
    Promise<std::string> AdvertisingIdOrEmpty() const;
    void RequireRegistration();
    void OnLoginFailed(const std::exception_ptr& failure);
    void OnLoggedIn(const SessionUser& user);
    void UpdateLocalPlayerData(const SessionUser& sessionUser);
    PlayerPromise StorePlayerFrom(const AnswerPromise<SessionUser>& request);
    /// For the requests that the request builder answers with the session user, typed as a plain answer.
    AnswerPromise<Response> StoreSessionUser(const AnswerPromise<Response>& request);

    std::shared_ptr<CorePlayerPersistedData> _corePlayerData;
    std::shared_ptr<InventoryPersistedData> _inventoryData;
    std::shared_ptr<FacebookPersistedData> _facebookData;
    std::shared_ptr<ABTestPersistedData> _abTestData;
    std::shared_ptr<SegmentationPersistedData> _segmentationData;
    IdentificationMethod _identificationMethod = IdentificationMethod::Multi;
    bool _includeUserStateLookup = false;
    std::vector<FernholdConfig::CurrencyId> _currencyIdsToLookup;

    Event<const LoginResult&> _onLoginSuccess;
    Event<const std::exception_ptr&> _onLoginError;
    Event<> _onLoggedOut;
    Event<const FernholdApi::CorePlayerData&> _onUsernameUpdated;
    LatchedSignal _onRegistrationRequired;
    Event<const std::vector<SessionUserAndWallet>&> _onUserSelectionRequired;
    bool _hasIdentifiedAfterRefusal = false;
};

} // namespace Bramblewick::FernholdApi
