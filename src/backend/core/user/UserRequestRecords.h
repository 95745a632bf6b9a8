#pragma once

#include "backend/core/records/User.h"
#include "backend/core/statistics/StatisticRecords.h"

namespace Bramblewick::FernholdApi {

/// The members of a user to change, by their wire names.
using UserParameters = OrderedMap<std::string, AnyJson>;

enum class ReportContextType { BAD_USERNAME, CHAT_ABUSE, BAD_PROFILE_IMAGE, OTHER };

/// What a user is reported for.
struct ReportContext {
    ReportContextType type = ReportContextType::BAD_USERNAME;
    OptionalText message;
    std::int64_t chatThreadId = 0;

    static ReportContext createChatReport(std::int64_t chatThreadId) {
        return {.type = ReportContextType::CHAT_ABUSE, .chatThreadId = chatThreadId};
    }
    static ReportContext createBadProfileImageReport() { return {.type = ReportContextType::BAD_PROFILE_IMAGE}; }
    static ReportContext cretaeBadUsernameReport() { return {.type = ReportContextType::BAD_USERNAME}; }
    static ReportContext createGenericReport(std::string message) {
        return {.type = ReportContextType::OTHER, .message = std::move(message)};
    }

    static void Describe(Fields<ReportContext>& fields);
};

struct IdentifyResponse : Response {
    OptionalList<SessionUserAndWallet> users;

    static void Describe(Fields<IdentifyResponse>& fields);
};

struct AccountTokenResponse : Response {
    OptionalText token;
    std::int64_t expiration = 0;

    static void Describe(Fields<AccountTokenResponse>& fields);
};

struct UserWithStats {
    std::optional<User> user;
    OptionalList<GetStatisticsEntry> statisticEntries;

    static void Describe(Fields<UserWithStats>& fields);
};

struct FindOnlineUsersResponse : Response {
    OptionalList<UserWithStats> users;

    static void Describe(Fields<FindOnlineUsersResponse>& fields);
};

// Where a request has a member named like one of the envelope, its own is the one that is sent.

struct RequestAutoRegister : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "user/autoRegister", .description = "Auto registers a new user.", .requiresLogin = false};

    SessionUser user;
    bool applicationSpecific = false;
    bool userTransfer = false;
    bool acceptedTerms = false;

    static void Describe(Fields<RequestAutoRegister>& fields);
};

struct RequestIdentify : Request<IdentifyResponse> {
    static constexpr APIAttribute API{.uri = "user/identify",
                                      .description =
                                          "Tries to identify a user based on a number of parameters, all are optional",
                                      .requiresLogin = false};

    std::int64_t userId = 0;
    OptionalText deviceId;
    OptionalText advertisingId;
    OptionalText facebookId;
    OptionalText facebookBusinessToken;
    std::vector<int> walletCurrencies;
    bool includeUserStates = false;
    bool includeWallets = false;

    static void Describe(Fields<RequestIdentify>& fields);
};

struct RequestDeviceLogin : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/device",
                                      .description = "Checks if the user have registered a device that we can use.",
                                      .requiresLogin = false};

    SessionUser user;
    OptionalText advertisingId;

    static void Describe(Fields<RequestDeviceLogin>& fields);
};

struct RequestLogin : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/login", .description = "Logins the user.", .requiresLogin = false};

    SessionUser user;
    OptionalText advertisingId;
    bool updateDevice = false;

    static void Describe(Fields<RequestLogin>& fields);
};

struct RequestFacebookLogin : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "user/loginFacebookUser", .description = "Logins a facebook user.", .requiresLogin = false};

    SessionUser user;
    OptionalText advertisingId;

    static void Describe(Fields<RequestFacebookLogin>& fields);
};

struct RequestRegister : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "user/register", .description = "Logins a facebook user.", .requiresLogin = false};

    SessionUser user;
    OptionalText advertisingId;
    bool acceptedTerms = false;

    static void Describe(Fields<RequestRegister>& fields);
};

struct RequestResetPassword : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "user/resetPassword", .description = "Resets a users password.", .requiresLogin = false};

    SessionUser user;

    static void Describe(Fields<RequestResetPassword>& fields);
};

struct RequestUserRecoveryWithEmailAndAccountToken : Request<Response> {
    static constexpr APIAttribute API{.uri = "user/userRecoveryWithEmailAndAccountToken",
                                      .description = "Requests a account token to be sent to the registered email. "
                                                     "Will send user_not_found ServerError if the email is not found.",
                                      .requiresLogin = false};

    SessionUser user;

    static void Describe(Fields<RequestUserRecoveryWithEmailAndAccountToken>& fields);
};

struct RequestUpdateUser : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/updateUser", .description = "Updates the user", .persisted = true};

    SessionUser user;

    static void Describe(Fields<RequestUpdateUser>& fields);
};

struct RequestUpdateUserDict : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "user/updateUser", .description = "Updates the user using a dictionary", .persisted = true};

    UserParameters user;

    static void Describe(Fields<RequestUpdateUserDict>& fields);
};

struct RequestUpdateUsername : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "user/updateUsername", .description = "Updates the username for a user", .persisted = true};

    SessionUser user;

    static void Describe(Fields<RequestUpdateUsername>& fields);
};

struct RequestRegisterPushId : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/registerPushId", .description = "registers a deviceToken (push id)"};

    SessionUser user;

    static void Describe(Fields<RequestRegisterPushId>& fields);
};

struct RequestUnregisterPushId : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/unregisterPushId", .description = "unregister a push token"};

    SessionUser user;

    static void Describe(Fields<RequestUnregisterPushId>& fields);
};

struct RequestReadUsers : Request<UserList> {
    static constexpr APIAttribute API{.uri = "user/readUsers", .description = "Reads Multiple Users from the server."};

    std::vector<std::string> userIds;

    static void Describe(Fields<RequestReadUsers>& fields);
};

struct RequestReadUser : Request<User> {
    static constexpr APIAttribute API{.uri = "user/readOtherUser", .description = "Reads one user from the server."};

    std::vector<std::string> userIds;

    static void Describe(Fields<RequestReadUser>& fields);
};

struct RequestFacebookUsersById : Request<UserList> {
    static constexpr APIAttribute API{.uri = "user/readUsersByFacebookIds",
                                      .description = "return all users that match the given facebook ids"};

    std::vector<std::string> facebookIds;

    static void Describe(Fields<RequestFacebookUsersById>& fields);
};

struct RequestFacebookUsersByIdWithoutStats : Request<UserList> {
    static constexpr APIAttribute API{.uri = "user/readUsersByFacebookIdsWithoutStats",
                                      .description = "return all users that match the given facebook ids"};

    std::vector<std::string> facebookIds;

    static void Describe(Fields<RequestFacebookUsersByIdWithoutStats>& fields);
};

struct RequestFindOnlineUsers : Request<FindOnlineUsersResponse> {
    static constexpr APIAttribute API{.uri = "user/findOnlineUsers",
                                      .description = "Finds a set of users currently online in this game"};

    OptionalText onlineNamespace;
    int desiredNumberOfUsers = 0;
    std::int64_t referenceValue = 0;
    std::vector<FindOnlineUsersStatisticsRequest> statisticsRequests;

    static void Describe(Fields<RequestFindOnlineUsers>& fields);
};

struct RequestGenerateAccountToken : Request<AccountTokenResponse> {
    static constexpr APIAttribute API{.uri = "user/generateAccountToken",
                                      .description = "Generates a token used to migrate to a new device"};
};

struct RequestReadUserWithAccountToken : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/readUserWithAccountToken",
                                      .description = "Reads a user with a previouslygenerated account token",
                                      .requiresLogin = false};

    OptionalText token;

    static void Describe(Fields<RequestReadUserWithAccountToken>& fields);
};

struct ReportUserRequest : Request<Response> {
    static constexpr APIAttribute API{
        .uri = "user/report", .description = "Report a user for misbehaving", .persisted = true};

    OptionalText description;
    std::int64_t reportedUserId = 0;
    std::vector<ReportContext> reportContext;

    static void Describe(Fields<ReportUserRequest>& fields);
};

struct RequestBlockUser : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/blockUser", .description = "blocks a user"};

    User user;

    static void Describe(Fields<RequestBlockUser>& fields);
};

struct RequestUnblockUser : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/unblockUser", .description = "unblocks a user"};

    User user;

    static void Describe(Fields<RequestUnblockUser>& fields);
};

} // namespace Bramblewick::FernholdApi
