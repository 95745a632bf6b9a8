#include "backend/core/user/UserRequests.h"

namespace Bramblewick::FernholdApi {
namespace {

AnswerPromise<Response> AsResponse(const AnswerPromise<SessionUser>& promise) {
    return promise.Then([](const std::shared_ptr<SessionUser>& user) -> std::shared_ptr<Response> { return user; });
}

} // namespace

AnswerPromise<SessionUser> UserRequests::AutoRegister(std::string deviceId, bool acceptedTermsOfService,
                                                      bool applicationSpecific) {
    RequestAutoRegister request;
    request.user.deviceId = std::move(deviceId);
    request.acceptedTerms = acceptedTermsOfService;
    request.applicationSpecific = applicationSpecific;
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::DeviceLogin(std::string deviceId, std::string advertisingId) {
    RequestDeviceLogin request;
    request.user.deviceId = std::move(deviceId);
    request.advertisingId = std::move(advertisingId);
    return Send(std::move(request));
}

Promise<OptionalList<SessionUserAndWallet>>
UserRequests::IdentifyUser(std::string deviceId, std::string advertisingId, OptionalText facebookId,
                           OptionalText facebookBusinessToken,
                           const std::vector<FernholdConfig::CurrencyId>& walletCurrencies, bool includeUserStates) {
    RequestIdentify request;
    request.deviceId = std::move(deviceId);
    request.advertisingId = std::move(advertisingId);
    request.facebookId = std::move(facebookId);
    request.facebookBusinessToken = std::move(facebookBusinessToken);
    request.walletCurrencies = CurrencyExtensions::ToIntList(walletCurrencies);
    request.includeUserStates = includeUserStates;
    return Send(std::move(request)).Then([](const std::shared_ptr<IdentifyResponse>& answer) { return answer->users; });
}

AnswerPromise<SessionUser> UserRequests::Login(SessionUser user, std::string advertisingId) {
    RequestLogin request;
    request.user = std::move(user);
    request.advertisingId = std::move(advertisingId);
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::LoginFacebook(SessionUser user, std::string advertisingId) {
    RequestFacebookLogin request;
    request.user = std::move(user);
    request.advertisingId = std::move(advertisingId);
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::Register(SessionUser user, std::string advertisingId,
                                                  bool acceptedTermsOfService) {
    RequestRegister request;
    request.user = std::move(user);
    request.advertisingId = std::move(advertisingId);
    request.acceptedTerms = acceptedTermsOfService;
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::UpdateUser(std::int64_t userId, UserParameters& parameters) {
    parameters["userId"] = ToAnyJson(userId);
    RequestUpdateUserDict request;
    request.user = parameters;
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::ResetPassword(SessionUser& user) {
    user.deviceId = Utils->GetDeviceId();
    RequestResetPassword request;
    request.user = user;
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::UpdateUsername(std::string username, std::int64_t userId) {
    RequestUpdateUsername request;
    request.user.deviceId = Utils->GetDeviceId();
    request.user.userNameForTag = std::move(username);
    request.user.userId = userId;
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::RegisterPushId(OptionalText deviceToken, std::string firebaseToken) {
    RequestRegisterPushId request;
    request.user.deviceId = Utils->GetDeviceId();
    request.user.deviceToken = std::move(deviceToken);
    request.user.firebaseToken = std::move(firebaseToken);
    return Send(std::move(request));
}

AnswerPromise<SessionUser> UserRequests::UnregisterPushId(std::string firebaseToken) {
    RequestUnregisterPushId request;
    request.user.deviceId = Utils->GetDeviceId();
    request.user.firebaseToken = std::move(firebaseToken);
    return Send(std::move(request));
}

AnswerPromise<UserList> UserRequests::ReadUsers(std::vector<std::string> userIds) {
    RequestReadUsers request;
    request.userIds = std::move(userIds);
    return Send(std::move(request));
}

AnswerPromise<UserList> UserRequests::ReadUsersByFacebookIds(std::vector<std::string> facebookIds) {
    RequestFacebookUsersByIdWithoutStats request;
    request.facebookIds = std::move(facebookIds);
    return Send(std::move(request));
}

void UserRequests::UpdateApplicationActivity(int activityId, bool sendRequest) {
    QueueExecutor->UpdateApplicationActivity({.ActivityId = activityId}, sendRequest);
}

void UserRequests::UpdateApplicationActivity(OnlineApplicationActivity activity, bool sendRequest) {
    UpdateApplicationActivity(static_cast<int>(activity), sendRequest);
}

void UserRequests::UpdateApplicationActivity(OnlineApplicationActivity activity, std::string bucketNamespace,
                                             std::int64_t referenceValue, bool sendRequest) {
    const TessaroConnector::OnlinePresenceBucketUpdate bucket{std::move(bucketNamespace), referenceValue};
    QueueExecutor->UpdateApplicationActivity({static_cast<int>(activity), std::vector{bucket}}, sendRequest);
}

AnswerPromise<FindOnlineUsersResponse>
UserRequests::FindOnlineUsers(std::string onlineNamespace, std::int64_t referenceValue,
                              std::vector<FindOnlineUsersStatisticsRequest> statisticsRequests,
                              int desiredNumberOfUsers) {
    RequestFindOnlineUsers request;
    request.onlineNamespace = std::move(onlineNamespace);
    request.desiredNumberOfUsers = desiredNumberOfUsers;
    request.referenceValue = referenceValue;
    request.statisticsRequests = std::move(statisticsRequests);
    return Send(std::move(request));
}

AnswerPromise<RankingResponse> UserRequests::ReadUserRanking(const RankingOwner& owner,
                                                             const RankingTemplateName& templateName,
                                                             OptionalText rankingNamespace) {
    RequestGetRanking request;
    request.templateName = templateName.Identifier();
    request.rankingNamespace = std::move(rankingNamespace);
    request.ownerId = owner.Id();
    request.ownerType = owner.Type();
    return Send(std::move(request));
}

AnswerPromise<UserStateResponse> UserRequests::ReadUserState(std::string userStateType) {
    return Send(RequestReadUserState2(std::move(userStateType)));
}

AnswerPromise<UserStateResponse> UserRequests::WriteUserStateText(std::string userStateType, std::string json) {
    return Send(RequestWriteUserState2(std::move(userStateType), std::move(json)));
}

AnswerPromise<UserStateBatchResponse>
UserRequests::ReadUserStateBatched(std::vector<UserStateRequestElement> requestBatch) {
    return Send(RequestReadUserStateBatched(std::move(requestBatch)));
}

AnswerPromise<UserStateBatchResponse>
UserRequests::WriteUserStateBatched(std::vector<UserStateRequestElement> requestBatch) {
    return Send(RequestWriteUserStateBatched(std::move(requestBatch)));
}

AnswerPromise<AccountTokenResponse> UserRequests::GenerateAccountToken() {
    return Send(RequestGenerateAccountToken());
}

AnswerPromise<SessionUser> UserRequests::ReadUserWithAccountToken(std::string token) {
    RequestReadUserWithAccountToken request;
    request.token = std::move(token);
    return Send(std::move(request));
}

AnswerPromise<Response> UserRequests::RecoverUserWithEmailAndAccountToken(std::string email) {
    RequestUserRecoveryWithEmailAndAccountToken request;
    request.user.email = std::move(email);
    return Send(std::move(request));
}

AnswerPromise<Response> UserRequests::ReportUser(std::string description, std::int64_t reportedUserId,
                                                 std::vector<ReportContext> reportContext) {
    ReportUserRequest request;
    request.description = std::move(description);
    request.reportedUserId = reportedUserId;
    request.reportContext = std::move(reportContext);
    return Send(std::move(request));
}

AnswerPromise<Response> UserRequests::BlockUser(std::int64_t userId) {
    RequestBlockUser request;
    request.user.userId = userId;
    return AsResponse(Send(std::move(request)));
}

AnswerPromise<Response> UserRequests::UnblockUser(std::int64_t userId) {
    RequestUnblockUser request;
    request.user.userId = userId;
    return AsResponse(Send(std::move(request)));
}

} // namespace Bramblewick::FernholdApi
