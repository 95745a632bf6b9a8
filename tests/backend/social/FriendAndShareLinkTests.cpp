/*
 * Checks the friend operations and the stored share link against scripted replies. The friend
 * tests log in during SetUp, while the share-link tests call Start themselves, because one of them
 * scripts replies before the login and logs in again after a restart. Cached friend lists and the
 * persisted link record carry over between calls, so the order of replies and calls matters.
 */
#include "backend/social/friends/FriendMethods.h"
#include "backend/social/sharelink/MellowgiftMethods.h"
#include "support/backend/social/SocialTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

class FriendTest : public SocialTest {
public:
    static constexpr const char* List = "friends/listFriends";

    void SetUp() override { LogIn({.Extra = {"Social/FriendMethods"}}); }
    static FriendMethods& Friends() { return Module<FriendMethods>(); }
};

TEST_F(FriendTest, TheListFollowsInvitationsAndIsConfirmedFromTheCache) {
    const auto only = [](std::int64_t id) { return ElementsAre(Property(&CorePlayerData::UserId, id)); };
    // Nothing has been cached yet, so a CACHE_OK has no list to confirm and the call must reject.
    Answer(List, R"({"status": "CACHE_OK"})");
    EXPECT_NE(RejectionOf(Friends().GetFriendshipList()), std::nullopt);

    Answer(List,
           R"({"pendingFriendshipRequestsSent": {"userId": 7}, "pendingFriendshipRequestsReceived": [{"userId": 8}]})");
    const FriendshipListData pending = ValueOf(Friends().GetFriendshipList());
    // Pending requests, sent or received, do not count as friends.
    EXPECT_FALSE(pending.HasFriends());
    EXPECT_THAT(pending.PendingFriendRequestsSent(), only(7));
    EXPECT_THAT(pending.PendingFriendRequestsReceived(), only(8));

    // The two replies are used in turn: the first fills the cache and the second only confirms it,
    // so both reads give player 8. The second request has to carry key "f" and timestamp "2" from
    // the first reply.
    Answer(List, R"({"cacheKey": "f", "cacheTimestamp": "2", "users": {"userId": 8}})");
    Answer(List, R"({"status": "CACHE_OK"})");
    EXPECT_THAT(ValueOf(Friends().GetFriendshipList()).Friends(), only(8));
    EXPECT_THAT(ValueOf(Friends().GetFriendshipList()).Friends(), only(8));
    EXPECT_THAT(LastSent(List), IsJson(R"({"status": null, "cacheKey": "f", "cacheTimestamp": "2"})"));
}

TEST_F(FriendTest, EachOperationNamesTheOtherPlayer) {
    // These results are not awaited one by one; the bodies are compared at the end. A different id
    // for each call makes a mixed-up endpoint show.
    Friends().SendFriendRequest(1);
    Friends().AcceptFriendRequest(2);
    Friends().DeclineFriendRequest(3);
    Friends().TerminateFriendship(4);
    Friends().Follow(5);
    Friends().Unfollow(6);
    Answer("user/findFriend", R"({"userId": 7, "username": "Vole"})");
    EXPECT_EQ(ValueOf(Friends().FindFriend("Vole")).UserId(), 7);
    Answer("friends/checkOnlineStatus", R"({"onlineStatuses": {"userId": 7, "online": true}})");
    EXPECT_TRUE(ValueOf(Friends().CheckOnlineStatusForUsers({7}))->onlineStatuses.value().at(0).online);

    EXPECT_THAT(LastSent("friends/inviteFriend"), IsJson(R"({"friendUserId": 1})"));
    EXPECT_THAT(LastSent("friends/acceptInvite"), IsJson(R"({"friendUserId": 2})"));
    EXPECT_THAT(LastSent("friends/declineInvite"), IsJson(R"({"friendUserId": 3})"));
    EXPECT_THAT(LastSent("friends/terminateFriendship"), IsJson(R"({"friendUserId": 4})"));
    EXPECT_THAT(LastSent("friends/checkOnlineStatus"), IsJson(R"({"friendsToCheck": [7]})"));
    // Following, unfollowing and finding wrap the player in a "user" object, unlike the invitation
    // calls with their flat friendUserId.
    EXPECT_EQ(LastSent("friends/addFriend")["user"]["userId"], 5);
    EXPECT_EQ(LastSent("friends/removeFriend")["user"]["userId"], 6);
    EXPECT_EQ(LastSent("user/findFriend")["user"]["username"], "Vole");
}

class ShareLinkTest : public SocialTest {
public:
    void Start() { LogIn({.Extra = {"Social/MellowgiftMethods"}}); }
    static MellowgiftMethods& ShareLink() { return Module<MellowgiftMethods>(); }
};

TEST_F(ShareLinkTest, LinkAndCountSurviveARestartUntilALogoutClearsThem) {
    Answer("mellowgift/installCount", R"({"installCount": 3})");
    Answer("mellowgift/createLink", R"({"link": "https://example.test/a"})");
    Start();
    EXPECT_EQ(ToJson(ValueOf(ShareLink().RequestCreateAdjustShareLink())),
              R"({"_link":"https://example.test/a","_linkReference":null,"_installCount":3})");

    Restart();
    // With the count refused after the restart, the 3 expected below can come only from the stored
    // record.
    Refuse("mellowgift/installCount");
    Start();
    MellowgiftPersistedData& record = ShareLink().PersistedData();
    // With the first flag false the record survives the logout; with it true, below, the link and
    // the raw stored value are both gone. The reference is taken beforehand so both checks read
    // the same record.
    Facade().Logout(false, false, false, false);
    EXPECT_EQ(record.GetLink(), "https://example.test/a");
    EXPECT_EQ(record.GetInstallCount(), 3);

    Facade().Logout(true, false, false, false);
    EXPECT_EQ(record.GetLink(), std::nullopt);
    EXPECT_EQ(record.GetRaw(), std::nullopt);
}

TEST_F(ShareLinkTest, TheBuilderFetchesAReferenceAndAttributesAnInstall) {
    Start();
    Answer("mellowgift/createLinkReference", R"({"linkReference": "r1"})");
    EXPECT_EQ(ValueOf(ShareLink().Requests->CreateShareLinkReference())->linkReference, "r1");
    // The second argument travels as beFriends, next to the reference "r2".
    ASSERT_TRUE(Resolves(ShareLink().Requests->InstallationAttribute("r2", false)));
    EXPECT_THAT(LastSent("mellowgift/attributeInstallation"), IsJson(R"({"linkReference": "r2", "beFriends": false})"));
}

} // namespace

} // namespace Bramblewick::FernholdApi
