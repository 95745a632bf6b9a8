#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "backend/core/records/Ranking.h"
#include "backend/core/statistics/StatisticName.h"
#include "backend/core/user/UserRequestRecords.h"
#include "backend/core/userstate/UserStateRecords.h"

namespace Bramblewick::FernholdApi {

enum class OnlineApplicationActivity { Online };

/// Builds and queues the requests about users. It touches no stored record.
class UserRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    virtual AnswerPromise<SessionUser> AutoRegister(std::string deviceId, bool acceptedTermsOfService,
                                                    bool applicationSpecific);
    virtual AnswerPromise<SessionUser> DeviceLogin(std::string deviceId, std::string advertisingId);
    virtual Promise<OptionalList<SessionUserAndWallet>>
    IdentifyUser(std::string deviceId, std::string advertisingId, OptionalText facebookId,
                 OptionalText facebookBusinessToken, const std::vector<FernholdConfig::CurrencyId>& walletCurrencies,
                 bool includeUserStates);
    virtual AnswerPromise<SessionUser> Login(SessionUser user, std::string advertisingId);
    virtual AnswerPromise<SessionUser> LoginFacebook(SessionUser user, std::string advertisingId);
    virtual AnswerPromise<SessionUser> Register(SessionUser user, std::string advertisingId,
                                                bool acceptedTermsOfService);
    /// Puts "userId" into `parameters`.
    virtual AnswerPromise<SessionUser> UpdateUser(std::int64_t userId, UserParameters& parameters);
    /// Puts this device's id into `user`.
    virtual AnswerPromise<SessionUser> ResetPassword(SessionUser& user);
    virtual AnswerPromise<SessionUser> UpdateUsername(std::string username, std::int64_t userId);
    virtual AnswerPromise<SessionUser> RegisterPushId(OptionalText deviceToken, std::string firebaseToken);
    virtual AnswerPromise<SessionUser> UnregisterPushId(std::string firebaseToken);
    virtual AnswerPromise<UserList> ReadUsers(std::vector<std::string> userIds);
    virtual AnswerPromise<UserList> ReadUsersByFacebookIds(std::vector<std::string> facebookIds);

    /// Later requests carry the activity; with `sendRequest` the server hears of it now.
    virtual void UpdateApplicationActivity(int activityId, bool sendRequest);
    virtual void UpdateApplicationActivity(OnlineApplicationActivity activity, bool sendRequest);
    virtual void UpdateApplicationActivity(OnlineApplicationActivity activity, std::string bucketNamespace,
                                           std::int64_t referenceValue, bool sendRequest);

    AnswerPromise<FindOnlineUsersResponse>
    FindOnlineUsers(std::string onlineNamespace, std::int64_t referenceValue,
                    std::vector<FindOnlineUsersStatisticsRequest> statisticsRequests, int desiredNumberOfUsers);
    AnswerPromise<RankingResponse> ReadUserRanking(const RankingOwner& owner, const RankingTemplateName& templateName,
                                                   OptionalText rankingNamespace);

    /// These throw what `UserStateValidator` throws.
    AnswerPromise<UserStateResponse> ReadUserState(std::string userStateType);
    template <class T>
    AnswerPromise<UserStateResponse> WriteUserState(std::string userStateType, const T& data) {
        return WriteUserStateText(std::move(userStateType), ToJson(data));
    }
    AnswerPromise<UserStateBatchResponse> ReadUserStateBatched(std::vector<UserStateRequestElement> requestBatch);
    AnswerPromise<UserStateBatchResponse> WriteUserStateBatched(std::vector<UserStateRequestElement> requestBatch);

    AnswerPromise<AccountTokenResponse> GenerateAccountToken();
    AnswerPromise<SessionUser> ReadUserWithAccountToken(std::string token);
    AnswerPromise<Response> RecoverUserWithEmailAndAccountToken(std::string email);
    AnswerPromise<Response> ReportUser(std::string description, std::int64_t reportedUserId,
                                       std::vector<ReportContext> reportContext);
    /// Both answers are the player's `SessionUser`.
    AnswerPromise<Response> BlockUser(std::int64_t userId);
    AnswerPromise<Response> UnblockUser(std::int64_t userId);

private:
    AnswerPromise<UserStateResponse> WriteUserStateText(std::string userStateType, std::string json);
};

} // namespace Bramblewick::FernholdApi
