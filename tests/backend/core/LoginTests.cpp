#include "backend/core/user/UserMethods.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/Assets.h"
#include "engine/platform/Files.h"
#include "net/connector/wire/Encryption.h"
#include "support/backend/core/BackendTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

constexpr const char* Identify = "user/identify";
constexpr const char* Register = "user/autoRegister";
constexpr const char* Login = "user/login";
constexpr const char* Settings = "game/common/settings";

UserMethods& Users() {
    return BackendTest::Module<UserMethods>();
}

struct ReturningPlayerTest : LocalBackendTest {
    ReturningPlayerTest() {
        LogIn();
        FirstUserId = Users().GetUserId();
        EXPECT_THAT(Server.Uris(), ElementsAre(Identify, Register, Login, Settings));
        Restart();
        Server.ForgetRequests();
    }

    std::int64_t FirstUserId = 0;
};

TEST_F(ReturningPlayerTest, LogsInWithTheStoredCredentials) {
    LogIn();
    EXPECT_THAT(Server.Uris(), ElementsAre(Login, Settings));
    EXPECT_EQ(Users().GetUserId(), FirstUserId);
}

TEST_F(ReturningPlayerTest, RecoversTheAccountByTheDeviceWhenTheRecordsAreLost) {
    Files::Delete(DataFolder() / "fernhold");
    LogIn();
    EXPECT_THAT(Server.Uris(), ElementsAre(Identify, Login, Settings));
    EXPECT_EQ(Users().GetUserId(), FirstUserId);
}

TEST_F(ReturningPlayerTest, RegistersAnewInTheSameRunWhenTheServerHasForgottenThem) {
    ExpectError("unknown username");
    Server.Wipe();
    Boot();
    Settle();
    EXPECT_FALSE(Users().HasLocalUserData());
    LogIn();
    EXPECT_THAT(Server.Uris(), ElementsAre(Login, Identify, Register, Login, Settings));
}

struct LoginTest : ScriptedBackendTest, Living {
    void Start() {
        Boot();
        Users().OnLoginError().Add(this,
                                   [this](const std::exception_ptr& error) { Errors.push_back(MessageOf(error)); });
        Users().OnLoginSuccess().Add(this, [this](const LoginResult& result) { Logins.push_back(result.ToString()); });
        Settle();
    }

    static void Configure(const Json& changes) {
        Json module = AssetFiles::ReadJson("data/Fernhold/UserMethods.json").Value();
        module.update(changes);
        Assets::Provide("Fernhold/UserMethods", module.dump());
    }

    std::vector<std::string> Errors;
    std::vector<std::string> Logins;
};

struct RequestAcceptTerms : Request<Response> {
    static constexpr APIAttribute API{.uri = "privacy/acceptTermsOfService"};
};

TEST_F(LoginTest, ANewPlayersAcceptanceWaitsForTheLoginAndGoesBeforeTheSettings) {
    Server.Once(Identify, ScriptedReply::Record(R"({"users": []})"));
    Start();
    ASSERT_TRUE(Users().RegistrationRequired());

    Users().OnRegistrationRequired().Add(this, [] {
        Facade().QueueExecutor()->QueueRequest(RequestAcceptTerms());
        Users().RequestAutoRegister(true);
    });
    EXPECT_FALSE(Users().RegistrationRequired());
    Settle();
    EXPECT_THAT(Server.Uris(), ElementsAre(Identify, Register, Login, "privacy/acceptTermsOfService", Settings));
    EXPECT_EQ(Server.Bodies(Register).at(0)["acceptedTerms"], true);
    EXPECT_THAT(Logins, ElementsAre("[LoginResult] userId:42 session:*** type:Tessaro"));
}

TEST_F(LoginTest, ARefusalIdentifiesAgainOnlyOnceAndKeepsThePassword) {
    ExpectError("wrong password");
    Server.Always(Login, ScriptedReply::Error("wrong password"));
    Start();
    EXPECT_THAT(Server.Uris(), ElementsAre(Identify, Login, Identify, Login));
    EXPECT_THAT(Errors, SizeIs(2));
    EXPECT_FALSE(Users().HasLocalUserData());
    EXPECT_EQ(Users().CorePlayerData()->GetPassword(), "digest");
}

TEST_F(LoginTest, OtherFailuresAndAnswersWithoutASessionOnlyRaiseTheError) {
    ExpectError("[UserMethods]");
    const std::vector replies{ScriptedReply::Error("Wrong Password"), ScriptedReply::Record("{}"),
                              ScriptedReply::Record(Account(R"({"session": ""})"))};
    for (const ScriptedReply& reply : replies) {
        Server.Once(Login, reply);
        Restart();
        Start();
        EXPECT_EQ(Users().CorePlayerData()->GetUsername(), "auto42");
    }
    EXPECT_THAT(Errors, SizeIs(replies.size()));
    EXPECT_THAT(Logins, IsEmpty());
    EXPECT_THAT(Server.Bodies(Identify), SizeIs(1));
}

TEST_F(LoginTest, SeveralMatchesLogNobodyInAndAskAListenerToChoose) {
    ExpectError("without registering a 'OnUserSelectionRequired'");
    Server.Always(Identify, ScriptedReply::Record(R"({"users": [{"user": {"userId": 1}}, {"user": {"userId": 2}}]})"));
    Start();
    std::size_t offered = 0;
    Users().OnUserSelectionRequired().Add(this, [&](const auto& users) { offered = users.size(); });
    Users().LoginOrRegister();
    Settle();
    EXPECT_EQ(offered, 2U);
    EXPECT_THAT(Server.Uris(), ElementsAre(Identify, Identify));
    EXPECT_FALSE(Users().RegistrationRequired());
}

TEST_F(LoginTest, AFailedIdentificationAsksForRegistrationAndAFailedRegistrationOnlyLogs) {
    ExpectError("Auto register error: ");
    Configure({{"_currencyIdsToLookup", Json::array({"Gem", "MegaHint"})}});
    Server.Always(Identify, ScriptedReply::Error("internal error"));
    Server.Always(Register, ScriptedReply::Error("internal error"));
    Start();
    Users().RequestAutoRegister(true);
    Settle();
    EXPECT_TRUE(Users().RegistrationRequired());
    EXPECT_THAT(Server.Uris(), ElementsAre(Identify, Register));
    EXPECT_EQ(Server.Bodies(Identify).at(0)["walletCurrencies"], Json({10, 21}));
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(LoginTest, TheLegacyMethodAsksForTheDevicesOneUser) {
    Configure({{"_identificationMethod", "Legacy"}});
    Server.Once("user/device", ScriptedReply::Error("user_not_found"));
    Server.Once("user/device", ScriptedReply::Record(Account()));
    Start();
    EXPECT_TRUE(Users().RegistrationRequired());
    Users().LoginOrRegister();
    Settle();
    EXPECT_THAT(Server.Uris(), ElementsAre("user/device", "user/device", Login, Settings));
}

TEST_F(LoginTest, ATypedPasswordTravelsAndRestsOnlyAsItsDigest) {
    Start();
    Server.Once(Login, ScriptedReply::Record(Account(R"({"password": null})")));
    ASSERT_TRUE(Resolves(Users().RequestLogin("hazel", "secret")));
    const std::string digest = TessaroConnector::Encryption::Encode("secret");
    EXPECT_EQ(Server.Bodies(Login).back()["user"]["password"], digest);
    EXPECT_EQ(Users().CorePlayerData()->GetPassword(), digest);
}

TEST_F(LoginTest, ASocialLoginStoresTheAccountButStartsNoSession) {
    Server.Once(Identify, ScriptedReply::Record("{}"));
    Server.Once("user/loginFacebookUser", ScriptedReply::Record(Account(R"({"facebookId": "f1"})")));
    Start();
    ASSERT_TRUE(Resolves(Users().RequestLoginFacebook("f1", "business", "Hazel")));
    EXPECT_EQ(Users().FacebookData()->GetId(), "f1");
    EXPECT_TRUE(Users().HasLocalUserData());
    EXPECT_FALSE(Facade().IsLoggedIn());
}

TEST_F(LoginTest, ListsOfTheAnswerReplaceTheStoredOnesOnlyWhenPresent) {
    Server.Once(Login, ScriptedReply::Record(Account(R"({"tessaroTags": "keen", "blockedUsers": 5,
        "abTests": {"name": "shop", "group": "B"},
        "inventory": [{"name": "key", "count": 2}, {"name": "key", "count": 3}]})")));
    Start();
    EXPECT_THAT(Users().CorePlayerData()->GetBlockedUsers(), ElementsAre(5));
    EXPECT_TRUE(Users().SegmentationData()->ContainsTag("keen"));

    Server.Once(Login, ScriptedReply::Record(Account(R"({"tessaroTags": []})")));
    Restart();
    Start();
    EXPECT_THAT(Users().InventoryData()->GetItems(), ElementsAre(FieldsAre("key", 5)));
    EXPECT_TRUE(Users().AbTestData()->ContainsTest("shop", "B"));
    EXPECT_FALSE(Users().AbTestData()->ContainsTest("shop", "b"));
    EXPECT_FALSE(Users().SegmentationData()->ContainsTag("keen"));
    EXPECT_THAT(Users().CorePlayerData()->GetBlockedUsers(), IsEmpty());
}

struct AccountTest : ScriptedBackendTest {
    AccountTest() { LogIn(); }
};

TEST_F(AccountTest, EachOperationSendsItsArguments) {
    struct Case {
        const char* Uri;
        PromiseBase Sent;
        const char* Pointer;
        Json Expected;
    };
    UserParameters changes{{"userId", ToAnyJson(1)}};
    SessionUser guest;
    guest.email = "a@b.invalid";
    const Case cases[]{
        {"user/report",
         Users().ReportUserRequest("rude", 9, ReportContext::createChatReport(3)),
         "/reportContext/0",
         {{"type", 1}, {"message", nullptr}, {"chatThreadId", 3}}},
        {"user/updateUser", Users().RequestUpdateUser(changes), "/user/userId", UserId},
        {"user/unblockUser", Users().UnblockUserRequest(9), "/user/userId", 9},
        {"user/readUsers", Users().RequestReadUsers({"9"}), "/userIds/0", "9"},
        {"user/readUsersByFacebookIdsWithoutStats", Users().RequestReadUsersByFacebookIds({"f"}), "/facebookIds/0",
         "f"},
        {"user/generateAccountToken", Users().GenerateAccountToken(), "/session", Session},
        {"user/readUserWithAccountToken", Users().ReadUserWithAccountToken("t"), "/token", "t"},
        {"user/userRecoveryWithEmailAndAccountToken", Users().RecoverUserWithEmailAndAccountToken("a@b.invalid"),
         "/user/email", "a@b.invalid"},
        {"user/register", Users().Requests->Register(guest, "ad", true), "/advertisingId", "ad"},
        {"user/resetPassword", Users().Requests->ResetPassword(guest), "/user/deviceId",
         Facade().Utils()->GetDeviceId()},
        {"ranking/read", Users().RequestUserRanking(RankingOwner::FromUserId(9), RankingTemplateName("elo"), "duel"),
         "/namespace", "duel"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(Resolves(test.Sent)) << test.Uri;
        EXPECT_EQ(Server.Bodies(test.Uri).at(0).at(Json::json_pointer(test.Pointer)), test.Expected) << test.Uri;
    }
}

TEST_F(AccountTest, ANewNameIsStoredAndAnnouncedOnlyOnceTheServerTookIt) {
    std::vector<std::string> announced;
    const auto listening = Users().OnUsernameUpdated().Subscribe(
        [&](const CorePlayerData& player) { announced.push_back(player.GetTag()); });
    Server.Once("user/updateUsername", ScriptedReply::Error("explicit content"));
    EXPECT_THAT(RejectionOf(Users().RequestUpdateUsername("Rude")), Optional(HasSubstr("explicit content")));
    EXPECT_FALSE(Users().CorePlayerData()->HasUsername());

    Server.Once("user/updateUsername",
                ScriptedReply::Record(Account(R"({"userNameForTag": "Hazel", "userNameDigitTag": ""})")));
    ASSERT_TRUE(Resolves(Users().RequestUpdateUsername("Hazel")));
    EXPECT_EQ(Server.Bodies("user/updateUsername").back()["user"]["userNameForTag"], "Hazel");
    EXPECT_TRUE(Users().CorePlayerData()->HasUsername());
    EXPECT_THAT(announced, ElementsAre("#0000"));
}

TEST_F(AccountTest, AnActivityIsAnnouncedOnlyWhenAskedAndRidesOnLaterRequests) {
    constexpr const char* presence = "user/updateOnlinePresence";
    Users().RequestUpdatePlayerApplicationActivity(7, false);
    ASSERT_TRUE(Resolves(Users().GenerateAccountToken()));
    EXPECT_EQ(Server.Bodies("user/generateAccountToken").at(0)["applicationActivityStatus"]["activityId"], 7);
    EXPECT_THAT(Server.Bodies(presence), IsEmpty());

    Users().Requests->UpdateApplicationActivity(OnlineApplicationActivity::Online, "duel", 5, true);
    Settle();
    EXPECT_EQ(Server.Bodies(presence).at(0)["applicationActivityStatus"].dump(),
              R"({"activityId":0,"presenceBucketUpdates":[{"namespace":"duel","referenceValue":5}]})");
}

TEST_F(AccountTest, AnIdentificationsOwnIdsReplaceThoseOfTheEnvelope) {
    ASSERT_TRUE(Resolves(Users().Requests->IdentifyUser("other-device", "ad", std::nullopt, std::nullopt,
                                                        {FernholdConfig::CurrencyId::Gem}, false)));
    const Json body = Server.Bodies(Identify).back();
    EXPECT_EQ(body["deviceId"], "other-device");
    EXPECT_EQ(body["advertisingId"], "ad");
    EXPECT_EQ(body["userId"], UserId);
    EXPECT_EQ(body["walletCurrencies"].dump(), "[10]");
}

TEST_F(AccountTest, TheBlockedListFollowsTheServer) {
    Server.Once("user/blockUser", ScriptedReply::Record(Account(R"({"blockedUsers": [9]})")));
    ASSERT_TRUE(Resolves(Users().BlockUserRequest(9)));
    EXPECT_THAT(Users().CorePlayerData()->GetBlockedUsers(), ElementsAre(9));
}

TEST_F(AccountTest, OnlineUsersComeWithTheirStatistics) {
    constexpr const char* uri = "user/findOnlineUsers";
    const StatisticName wins = StatisticName::Of("wins");
    Server.Once(uri, ScriptedReply::Record(R"({"users": {"user": {"userId": 9},
        "statisticEntries": {"name": "wins", "value": 4294967299, "metadata": {"key": "max", "value": "4"}}}})"));
    const auto found = Users().RequestFindUsersOnline("duel", 5, {{{wins}, StatisticAggregationPeriod::AllTime}}, 2);
    ASSERT_TRUE(Resolves(found));
    EXPECT_EQ(Server.Bodies(uri).at(0)["statisticsRequests"].dump(),
              R"([{"statisticNames":["wins:default"],"aggregation":"all_time"}])");
    const StatisticEntryPtr entry = found.Value().at(0).EntryForName(wins);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Value, 3);
    EXPECT_EQ(entry->Metadata->at("max"), "4");

    Server.Once(uri, ScriptedReply::Record(R"({"users": {"statisticEntries": {"value": 1}}})"));
    EXPECT_THAT(RejectionOf(Users().RequestFindUsersOnline("duel", 5, {}, 2)), Optional(HasSubstr("no name")));
}

} // namespace
} // namespace Bramblewick::FernholdApi
