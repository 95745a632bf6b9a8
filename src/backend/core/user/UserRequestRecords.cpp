#include "backend/core/user/UserRequestRecords.h"

namespace Bramblewick::FernholdApi {

void ReportContext::Describe(Fields<ReportContext>& fields) {
    fields.Add("type", &ReportContext::type)
        .Add("message", &ReportContext::message)
        .Add("chatThreadId", &ReportContext::chatThreadId);
}

void IdentifyResponse::Describe(Fields<IdentifyResponse>& fields) {
    fields.Inherit<Response>().Add("users", &IdentifyResponse::users).SingleOrList();
}

void AccountTokenResponse::Describe(Fields<AccountTokenResponse>& fields) {
    fields.Inherit<Response>()
        .Add("token", &AccountTokenResponse::token)
        .Add("expiration", &AccountTokenResponse::expiration);
}

void UserWithStats::Describe(Fields<UserWithStats>& fields) {
    fields.Add("user", &UserWithStats::user).Add("statisticEntries", &UserWithStats::statisticEntries).SingleOrList();
}

void FindOnlineUsersResponse::Describe(Fields<FindOnlineUsersResponse>& fields) {
    fields.Inherit<Response>().Add("users", &FindOnlineUsersResponse::users).SingleOrList();
}

void RequestAutoRegister::Describe(Fields<RequestAutoRegister>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("user", &RequestAutoRegister::user)
        .Add("applicationSpecific", &RequestAutoRegister::applicationSpecific)
        .Add("userTransfer", &RequestAutoRegister::userTransfer)
        .Add("acceptedTerms", &RequestAutoRegister::acceptedTerms);
}

void RequestIdentify::Describe(Fields<RequestIdentify>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("userId", &RequestIdentify::userId)
        .Add("deviceId", &RequestIdentify::deviceId)
        .Add("advertisingId", &RequestIdentify::advertisingId)
        .Add("facebookId", &RequestIdentify::facebookId)
        .Add("facebookBusinessToken", &RequestIdentify::facebookBusinessToken)
        .Add("walletCurrencies", &RequestIdentify::walletCurrencies)
        .Add("includeUserStates", &RequestIdentify::includeUserStates)
        .Add("includeWallets", &RequestIdentify::includeWallets);
}

void RequestDeviceLogin::Describe(Fields<RequestDeviceLogin>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("user", &RequestDeviceLogin::user)
        .Add("advertisingId", &RequestDeviceLogin::advertisingId);
}

void RequestLogin::Describe(Fields<RequestLogin>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("user", &RequestLogin::user)
        .Add("advertisingId", &RequestLogin::advertisingId)
        .Add("updateDevice", &RequestLogin::updateDevice);
}

void RequestFacebookLogin::Describe(Fields<RequestFacebookLogin>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("user", &RequestFacebookLogin::user)
        .Add("advertisingId", &RequestFacebookLogin::advertisingId);
}

void RequestRegister::Describe(Fields<RequestRegister>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("user", &RequestRegister::user)
        .Add("advertisingId", &RequestRegister::advertisingId)
        .Add("acceptedTerms", &RequestRegister::acceptedTerms);
}

void RequestResetPassword::Describe(Fields<RequestResetPassword>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestResetPassword::user);
}

void RequestUserRecoveryWithEmailAndAccountToken::Describe(
    Fields<RequestUserRecoveryWithEmailAndAccountToken>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestUserRecoveryWithEmailAndAccountToken::user);
}

void RequestUpdateUser::Describe(Fields<RequestUpdateUser>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestUpdateUser::user);
}

void RequestUpdateUserDict::Describe(Fields<RequestUpdateUserDict>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestUpdateUserDict::user);
}

void RequestUpdateUsername::Describe(Fields<RequestUpdateUsername>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestUpdateUsername::user);
}

void RequestRegisterPushId::Describe(Fields<RequestRegisterPushId>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestRegisterPushId::user);
}

void RequestUnregisterPushId::Describe(Fields<RequestUnregisterPushId>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestUnregisterPushId::user);
}

void RequestReadUsers::Describe(Fields<RequestReadUsers>& fields) {
    fields.Inherit<RequestEnvelope>().Add("userIds", &RequestReadUsers::userIds);
}

void RequestReadUser::Describe(Fields<RequestReadUser>& fields) {
    fields.Inherit<RequestEnvelope>().Add("userIds", &RequestReadUser::userIds);
}

void RequestFacebookUsersById::Describe(Fields<RequestFacebookUsersById>& fields) {
    fields.Inherit<RequestEnvelope>().Add("facebookIds", &RequestFacebookUsersById::facebookIds);
}

void RequestFacebookUsersByIdWithoutStats::Describe(Fields<RequestFacebookUsersByIdWithoutStats>& fields) {
    fields.Inherit<RequestEnvelope>().Add("facebookIds", &RequestFacebookUsersByIdWithoutStats::facebookIds);
}

void RequestFindOnlineUsers::Describe(Fields<RequestFindOnlineUsers>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("onlineNamespace", &RequestFindOnlineUsers::onlineNamespace)
        .Add("desiredNumberOfUsers", &RequestFindOnlineUsers::desiredNumberOfUsers)
        .Add("referenceValue", &RequestFindOnlineUsers::referenceValue)
        .Add("statisticsRequests", &RequestFindOnlineUsers::statisticsRequests);
}

void RequestReadUserWithAccountToken::Describe(Fields<RequestReadUserWithAccountToken>& fields) {
    fields.Inherit<RequestEnvelope>().Add("token", &RequestReadUserWithAccountToken::token);
}

void ReportUserRequest::Describe(Fields<ReportUserRequest>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("description", &ReportUserRequest::description)
        .Add("reportedUserId", &ReportUserRequest::reportedUserId)
        .Add("reportContext", &ReportUserRequest::reportContext);
}

void RequestBlockUser::Describe(Fields<RequestBlockUser>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestBlockUser::user);
}

void RequestUnblockUser::Describe(Fields<RequestUnblockUser>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestUnblockUser::user);
}

} // namespace Bramblewick::FernholdApi
