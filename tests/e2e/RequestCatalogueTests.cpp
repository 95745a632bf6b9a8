/*
 * Holds a table of request types beside the address, queue and options that the server expects of
 * each, and compares every row with what the type itself declares. Nothing is sent and no game is
 * started: the declarations are constants, so the test reads them directly. The expected values
 * are written out by hand and not derived from the types, which is why a change to a declaration
 * fails here until its row is changed as well. Rows are independent of each other, and their order
 * has no effect on the result.
 */
#include "backend/core/events/EventRecords.h"
#include "backend/core/records/Happenings.h"
#include "backend/core/records/Ranking.h"
#include "backend/core/settings/Settings.h"
#include "backend/core/user/UserImages.h"
#include "backend/core/user/UserRequestRecords.h"
#include "backend/core/userstate/UserStateRecords.h"
#include "backend/social/chat/ChatRecords.h"
#include "backend/social/clans/ClanRecords.h"
#include "backend/social/friends/FriendRecords.h"
#include "backend/social/multiplayer/MultiplayerRequests.h"
#include "backend/social/questions/QuestionRecords.h"
#include "backend/social/sharelink/MellowgiftRecords.h"
#include "backend/social/statistics/StatisticWireRecords.h"
#include "economy/commerce/wire/Requests.h"
#include "helpcenter/privacy/PrivacyRecords.h"
#include "net/connector/records/OnlinePresence.h"

#include <gtest/gtest.h>

namespace Bramblewick {
namespace {

using namespace FernholdApi;
using namespace TessaroConnector;

// Each option is a bit of its own, so they combine with |: Persisted | NoDuplicates is 2 + 4 = 6.
// Another option would have to take 8. An option marks a departure from the usual request, which
// needs a login, is not persisted and may be queued twice, so a row for a usual request names
// none. The enum is unscoped because the combined value is kept as a plain int.
enum Option { WithoutLogin = 1, Persisted = 2, NoDuplicates = 4 };

// The rows fill these fields by position, and the test unpacks them by position too, so a new
// field belongs at the end with a default value. Rows that stop after the queue get 0 for Options.
// The queue is written out in every row because it can't be told from the address: "user/login"
// and "mellowgift/createLink" both use "default", and "crosspromo/purchaseHistory" uses
// "commerce". The table is constexpr, so each declaration in it must be a constant expression.
struct Route {
    APIAttribute Declared;
    std::string_view Uri;
    std::string_view Queue;
    int Options = 0;
};

/// Every request type, with what the server expects of it.
constexpr Route Routes[] = {
    {RequestAutoRegister::API, "user/autoRegister", "default", WithoutLogin},
    {RequestBlockUser::API, "user/blockUser", "default"},
    {RequestDeviceLogin::API, "user/device", "default", WithoutLogin},
    {RequestFindFriend::API, "user/findFriend", "default"},
    {RequestFindOnlineUsers::API, "user/findOnlineUsers", "default"},
    {RequestGenerateAccountToken::API, "user/generateAccountToken", "default"},
    {RequestIdentify::API, "user/identify", "default", WithoutLogin},
    {RequestUserImageUpload::API, "user/imageUpload", "default"},
    {RequestUserImageUploadComplete::API, "user/imageUploadComplete", "default"},
    {RequestLogin::API, "user/login", "default", WithoutLogin},
    {RequestFacebookLogin::API, "user/loginFacebookUser", "default", WithoutLogin},
    {RequestReadUser::API, "user/readOtherUser", "default"},
    {RequestReadUserWithAccountToken::API, "user/readUserWithAccountToken", "default", WithoutLogin},
    {RequestReadUsers::API, "user/readUsers", "default"},
    {RequestFacebookUsersById::API, "user/readUsersByFacebookIds", "default"},
    {RequestFacebookUsersByIdWithoutStats::API, "user/readUsersByFacebookIdsWithoutStats", "default"},
    {RequestRegister::API, "user/register", "default", WithoutLogin},
    {RequestRegisterPushId::API, "user/registerPushId", "default"},
    {ReportUserRequest::API, "user/report", "default", Persisted},
    {RequestResetPassword::API, "user/resetPassword", "default", WithoutLogin},
    {RequestUnblockUser::API, "user/unblockUser", "default"},
    {RequestUnregisterPushId::API, "user/unregisterPushId", "default"},
    {RequestUpdateOnlinePresence::API, "user/updateOnlinePresence", "default"},
    {RequestUpdateUser::API, "user/updateUser", "default", Persisted},
    {RequestUpdateUserDict::API, "user/updateUser", "default", Persisted},
    {RequestUpdateUsername::API, "user/updateUsername", "default", Persisted},
    {RequestUserRecoveryWithEmailAndAccountToken::API, "user/userRecoveryWithEmailAndAccountToken", "default",
     WithoutLogin},
    {RequestRegisterEvents::API, "game/common/events", "default", Persisted},
    {RequestRegisterCustomEvent::API, "game/common/registerCustomEvent", "default", Persisted},
    {RequestRegisterBatchedCustomEvent::API, "game/common/registerCustomEventBatch", "default", Persisted},
    {RequestSettings::API, "game/common/settings", "default"},
    {ImageUploadRequests::BeginUpload::API, "image/beginUpload", "default"},
    {ImageUploadRequests::CompleteUpload::API, "image/completeUpload", "default"},
    {ImageUploadRequests::ListUploadedImages::API, "image/listUploadedImages", "default"},
    {HappeningsRequests::ListHappeningsRequest::API, "happenings/list", "default"},
    {RequestGetRanking::API, "ranking/read", "default"},

    {RequestReadUserState2::API, "userstate/readUserState2", "userstate"},
    {RequestReadUserStateBatched::API, "userstate/readUserStateBatched", "userstate"},
    {RequestWriteUserState2::API, "userstate/writeUserState2", "userstate"},
    {RequestWriteUserStateBatched::API, "userstate/writeUserStateBatched", "userstate"},

    {AcceptTermsRequest::API, "privacy/acceptTermsOfService", "default"},
    {CancelDataRemovalRequest::API, "privacy/cancelDataRemoval", "default"},
    {GetPrivacyRequestStatusRequest::API, "privacy/getPrivacyRequestStatus", "default"},
    {RequestDataDumpRequest::API, "privacy/requestDataDump", "default"},
    {RequestDataRemovalRequest::API, "privacy/requestDataRemoval", "default"},

    {RequestCacheableListProducts::API, "commerce/cacheableListProducts", "commerce"},
    {RequestCacheableCommerceDetails::API, "commerce/cacheableReadDetails", "commerce"},
    {RequestConsumeBundleProduct::API, "commerce/consumeBundleProduct", "commerce"},
    {RequestConsumeProduct::API, "commerce/consumeProduct", "commerce"},
    {RequestConsumeProductBatch::API, "commerce/consumeProductBatch", "commerce"},
    {RequestExchangeRate::API, "commerce/exchangeRate", "commerce"},
    {RequestGetBalance::API, "commerce/getBalance", "commerce"},
    {RequestGetMultipleBalances::API, "commerce/getMultipleBalances", "commerce"},
    {RequestPurchase2::API, "commerce/purchase2", "commerce", Persisted},
    {RequestPurchaseAndConsumeBundleProduct::API, "commerce/purchaseAndConsumeBundleProduct", "commerce"},
    {RequestCommerceDetails::API, "commerce/readDetails", "commerce"},
    {SyncWalletsRequest::API, "commerce/syncWallets", "commerce", Persisted},
    {RequestPurchaseHistory::API, "crosspromo/purchaseHistory", "commerce"},

    {RequestStartFullPayout::API, "payments/startFullPayout", "payments", Persisted},

    {ChatRequests::RequestAllMyChatThreads::API, "chatthread/getAllMyChatThreads", "chatthread", NoDuplicates},
    {ChatRequests::RequestGetChatThread::API, "chatthread/getChatThread", "chatthread"},
    {ChatRequests::RequestMarkThreadAsRead::API, "chatthread/markThreadAsRead", "chatthread"},
    {ChatRequests::RequestSendMessageToThread::API, "chatthread/sendMessageToThread", "chatthread"},
    {ChatRequests::RequestStartNewChatThread::API, "chatthread/startNewChatThread", "chatthread"},

    {ClanRequests::RequestCreateClan::API, "clan/createClan", "clan"},
    {ClanRequests::ClanDeleteRequest::API, "clan/delete", "clan"},
    {ClanRequests::RequestExecuteActions::API, "clan/execute", "clan"},
    {ClanRequests::RequestAllAvailableClanActions::API, "clan/listClanActions", "clan"},
    {ClanRequests::RequestAllAvailableClanTemplates::API, "clan/listClanTemplates", "clan"},
    {ClanRequests::RefreshClan::API, "clan/refresh", "clan"},
    {ClanRequests::ClanSearchRequest::API, "clan/search", "clan"},

    {RequestAcceptFriendshipInvite::API, "friends/acceptInvite", "friends"},
    {RequestAddFriend::API, "friends/addFriend", "friends"},
    {RequestCheckOnlineStatusForUsers::API, "friends/checkOnlineStatus", "friends", NoDuplicates},
    {RequestDeclineFriendshipInvite::API, "friends/declineInvite", "friends"},
    {RequestInviteToFriendship::API, "friends/inviteFriend", "friends"},
    {RequestListFriends::API, "friends/listFriends", "friends"},
    {RequestRemoveFriend::API, "friends/removeFriend", "friends"},
    {RequestTerminateFriendship::API, "friends/terminateFriendship", "friends"},

    {CreateInstallationAttributionRequest::API, "mellowgift/attributeInstallation", "default"},
    {CreateShareLinkRequest::API, "mellowgift/createLink", "default"},
    {CreateShareLinkReferenceRequest::API, "mellowgift/createLinkReference", "default"},
    {InstallCountRequest::API, "mellowgift/installCount", "default"},
    {RequestGetStatistics::API, "statistic/getStatistics", "default"},
    {RequestUpdateStatistics::API, "statistic/updateStatistics", "default"},

    {QuestionRequests::QuestionsWithDifficultyRequest::API, "questions/difficulty", "questions"},
    {QuestionRequests::QuestionsStatisticsRequest::API, "questions/statistics-report", "questions"},

    {RequestMultiplayerCreateRoom::API, "multiplayer/createRoom", "multiplayer", Persisted | NoDuplicates},
    {RequestMultiplayerDeclineRoomInvite::API, "multiplayer/declineRoomInvite", "multiplayer",
     Persisted | NoDuplicates},
    {RequestMultiplayerInviteToRoom::API, "multiplayer/inviteToRoom", "multiplayer", Persisted | NoDuplicates},
    {RequestMultiplayerInvokeEngineCommands::API, "multiplayer/invokeEngineCommands", "multiplayer", Persisted},
    {RequestMultiplayerJoinRoom::API, "multiplayer/joinRoom", "multiplayer", Persisted | NoDuplicates},
    {RequestMultiplayerLeaveRoom::API, "multiplayer/leaveRoom", "multiplayer", Persisted | NoDuplicates},
    {RequestPeekMatchmaking::API, "multiplayer/peekMatchmaking", "multiplayer", Persisted | NoDuplicates},
    {RequestMultiplayerRefresh::API, "multiplayer/refresh", "multiplayer", NoDuplicates},
    {RequestStartMatchmaking::API, "multiplayer/startMatchmaking", "multiplayer", Persisted | NoDuplicates},
};

// A new request type needs a row of its own, since the loop knows only the types that the table
// lists. Two types may share an address, as RequestUpdateUser and RequestUpdateUserDict do with
// "user/updateUser", so the address must not be taken for a unique key.
TEST(RequestCatalogueTest, EveryRequestTypeHasItsUriQueueAndOptions) {
    for (const auto& [declared, uri, queue, options] : Routes) {
        // Puts the address into the message of each failure in this round. The checks below don't
        // stop the loop, so one run reports every row that differs.
        SCOPED_TRACE(uri);
        // The expected side is a string_view, so the texts are compared and not their places in
        // memory.
        EXPECT_EQ(declared.uri, uri);
        EXPECT_EQ(declared.queueId, queue);
        // The option says the opposite of the declared field, hence the comparison with 0. For
        // "user/login" 1 & 1 is 1, so requiresLogin must be false, and for "user/blockUser" 0 & 1
        // is 0, so it must be true. The parentheses are needed, as == binds tighter than &.
        EXPECT_EQ(declared.requiresLogin, (options & WithoutLogin) == 0);
        // Here option and field agree. "multiplayer/createRoom" has 6, and 6 & 2 is 2, so it must
        // be persisted. "multiplayer/refresh" has 4, and 4 & 2 is 0, so it must not be.
        EXPECT_EQ(declared.persisted, (options & Persisted) != 0);
        // This one is reversed again: 6 & 4 is 4 for "multiplayer/joinRoom", which therefore must
        // refuse duplicates. "multiplayer/invokeEngineCommands" has only Persisted, and 2 & 4 is
        // 0, so several of them may be queued together.
        EXPECT_EQ(declared.allowDuplicate, (options & NoDuplicates) == 0);
    }
}

} // namespace
} // namespace Bramblewick
