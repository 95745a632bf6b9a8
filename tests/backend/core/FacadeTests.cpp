#include "backend/core/device/PlatformUtils.h"
#include "backend/core/settings/CommonMethods.h"
#include "backend/core/user/UserMethods.h"
#include "engine/core/Clock.h"
#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "net/connector/push/ClientPushHandler.h"
#include "support/backend/core/BackendTest.h"
#include "telemetry/services/StartUp.h"
#include "telemetry/services/local/LocalServices.h"
#include "telemetry/services/wrappers/FirebaseMessagingWrapper.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

struct Probe : FernholdMethods<> {
    Probe(std::string label, std::vector<std::string>& calls) : Label(std::move(label)), Calls(calls) {}

    void Init(const FernholdMethodsParams&) override { Note("init"); }
    void Start() override { Note("start"); }
    void TryRefreshData() override { Note("refresh"); }
    Promise<> OnWillLogout() override { return Ready; }
    void OnLogout(bool clear) override { Note(clear ? "wipe" : "logout"); }
    void OnLogin(const LoginResult&) override {
        Note("login");
        if (FailsLogin) {
            throw std::runtime_error("broken module");
        }
    }
    void Note(const std::string& hook) { Calls.push_back(Label + " " + hook); }

    std::string Label;
    std::vector<std::string>& Calls;
    Promise<> Ready;
    bool FailsLogin = false;
};

struct Shop : Probe {
    using Probe::Probe;
};

struct Extra : Probe {
    using Probe::Probe;
};

struct FacadeTest : ScriptedBackendTest {
    std::vector<std::string> Calls;
    std::shared_ptr<Probe> First = Assets::Create<Shop>("Shop", "shop", Calls);
    std::shared_ptr<Probe> Second = Assets::Create<Extra>("Extra", "extra", Calls);
    const BackendModules Probes{.Commerce = "Shop", .Extra = {"Extra"}};
};

TEST_F(FacadeTest, HooksReachTheModulesInRegistrationOrder) {
    LogIn(Probes);
    Runtime::Current().OnFocusChanged.Raise(false);
    Runtime::Current().OnFocusChanged.Raise(true);
    EXPECT_THAT(Calls, ElementsAre("shop init", "extra init", "shop start", "extra start", "shop login", "extra login",
                                   "shop refresh", "extra refresh"));
}

TEST_F(FacadeTest, LookupIsByExactClassOrByFirstMatchingBase) {
    ExpectError("[Fernhold] Methods Probe not found!");
    ExpectError("[Fernhold] Interface IUtils not found!");
    Boot(Probes);
    EXPECT_EQ(Facade().Get<Extra>(), Second);
    EXPECT_EQ(Facade().Get<Probe>(), nullptr);
    EXPECT_EQ(Facade().GetInterface<Probe>(), First);
    EXPECT_EQ(Facade().GetInterface<IUtils>(), nullptr);
}

TEST_F(FacadeTest, ATypeListedTwiceStopsTheFacade) {
    ExpectError("two modules of the type Extra");
    Boot({.Extra = {"Extra", "Extra"}});
    RunFrames(3);
    EXPECT_THAT(Calls, IsEmpty());
}

TEST_F(FacadeTest, AFacadeWithoutModulesNamesItsTemplate) {
    ExpectError("templates/Fernhold.json");
    SceneObject::Create("Bare")->Add<Fernhold>();
    RunFrames(3);
}

TEST_F(FacadeTest, AModuleThatFailsAtLoginIsLoggedAndLaterListenersStillHear) {
    ExpectError("broken module");
    First->FailsLogin = true;
    Boot(Probes);
    int logins = 0;
    const auto listening = Module<UserMethods>().OnLoginSuccess().Subscribe([&](const LoginResult&) { ++logins; });
    LogIn();
    EXPECT_EQ(logins, 1);
    EXPECT_THAT(Calls, Not(Contains("extra login")));
}

TEST_F(FacadeTest, LogoutWaitsForEveryModuleAndKeepsTheFilesUnlessAsked) {
    LogIn(Probes);
    int done = 0;
    Facade().Logout(false, false, false, false, [&] { ++done; });
    First->Ready.Resolve();
    EXPECT_TRUE(Facade().IsLoggedIn());
    Second->Ready.Resolve();
    EXPECT_FALSE(Facade().IsLoggedIn());
    EXPECT_EQ(done, 1);
    EXPECT_THAT(Calls, IsSupersetOf({"shop logout", "extra logout"}));
    EXPECT_TRUE(Files::Exists(DataFolder() / "fernhold/player"));
}

TEST_F(FacadeTest, TheFirstRejectionEndsTheWaitAndClearingEmptiesTheFolder) {
    LogIn(Probes);
    Facade().Logout(true, true, true, true);
    Second->Ready.Reject(std::runtime_error("not ready"));
    EXPECT_FALSE(Facade().IsLoggedIn());
    EXPECT_FALSE(Module<UserMethods>().HasLocalUserData());
    EXPECT_FALSE(Module<CommonMethods>().SettingsData()->IsSet());
    EXPECT_THAT(Files::List(DataFolder() / "fernhold"), IsEmpty());
}

TEST_F(FacadeTest, ASecondFacadeInAReloadedSceneIsDestroyedAndLogsNobodyIn) {
    WriteAsset("scenes/Gate.json", R"({"objects": [{"name": "Backend", "components": [{"type": "Fernhold"}]}]})");
    LogIn();
    const Ref<Fernhold> first = Fernhold::Instance();
    Scenes::LoadNow("Gate");
    Settle();
    EXPECT_THAT(Scenes::FindAll<Fernhold>(), ElementsAre(first));
    EXPECT_EQ(Fernhold::Instance()->Object().Name(), "(singleton) FernholdApi.Fernhold");
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("was reloaded")).Times(1));
    EXPECT_THAT(Server.Bodies("user/login"), SizeIs(1));
}

TEST_F(FacadeTest, EachEnvironmentHasItsOwnFolderAndUser) {
    LogIn();
    Restart();
    Assets::Provide("FernholdConfig", R"({"type": "FernholdConfig", "_environment": "Staging"})");
    Server.Once("user/login", ScriptedReply::Record(Account(R"({"userId": 7})")));
    Boot();
    EXPECT_FALSE(Module<UserMethods>().HasLocalUserData());
    LogIn();
    EXPECT_EQ(Module<UserMethods>().GetUserId(), 7);
    EXPECT_TRUE(Files::Exists(DataFolder() / "Staging/fernhold/player"));

    Restart();
    Boot();
    EXPECT_EQ(Facade().QueueExecutor()->UserId, UserId);
    EXPECT_FALSE(Facade().IsLoggedIn());
}

TEST_F(FacadeTest, RequestsCarryTheDeviceFacts) {
    Device::SetFacts({.UniqueId = "device-1", .Model = "Slate", .OperatingSystem = "Linux 6", .Language = "nb"});
    Clock::SetZone("Europe/Oslo", TimeSpan::FromHours(2));
    Application::SetVersion("2.5");
    LogIn();
    const Json body = Server.Bodies("game/common/settings").at(0);
    const Json expected{
        {"deviceId", "device-1"},         {"deviceModel", "Slate"}, {"osVersion", "Linux 6"}, {"locale", "nb_"},
        {"localTimeZone", "Europe/Oslo"}, {"version", "2.5"},       {"platform", "android"},  {"advertisingId", ""},
        {"clientGeneratedId", nullptr},   {"applicationId", 0},     {"userId", UserId},       {"session", Session}};
    for (const auto& [key, value] : expected.items()) {
        EXPECT_EQ(body.at(key), value) << key;
    }
    EXPECT_EQ(Facade().QueueExecutor()->UserAgent, "Android/Bramblewick/2.5");
}

struct PushTest : ScriptedBackendTest {
    /// Logs in first, so that the handlers have to wait for the messaging service.
    PushTest() {
        LogIn();
        Telemetry::StartUp();
        EXPECT_TRUE(RunUntil(FirebaseWrapper::FirebaseMessagingWrapper::IsAvailable));
    }

    static void Push(const std::string& kind) {
        Service<Telemetry::LocalMessaging>().DeliverMessage(
            {{{"tessaro.type", kind},
              {"tessaro.client.push.type", "NOTIFY_OBSERVABLE"},
              {"tessaro.client.push.payload", R"({"observablePath": "a/b"})"}}});
    }
};

TEST_F(PushTest, APushIsDispatchedOnceAfterTwoLoginsAndNotAfterLogout) {
    using TessaroConnector::NotifyObservableMessage;
    int pushes = 0;
    Facade().ClientPushHandler()->RegisterListener<NotifyObservableMessage>(
        [&](const NotifyObservableMessage&) { ++pushes; });
    Module<UserMethods>().LoginOrRegister();
    Settle();
    ASSERT_THAT(Server.Bodies("user/login"), SizeIs(2));

    Push("tessaro.client.push");
    Push("advert");
    EXPECT_EQ(pushes, 1);
    Facade().Logout(false, false, false, false);
    Push("tessaro.client.push");
    EXPECT_EQ(pushes, 1);
}

TEST_F(PushTest, ANewTokenIsRegisteredOnceAndTakenBackAtLogout) {
    for (int report = 0; report < 2; ++report) {
        Service<Telemetry::LocalMessaging>().DeliverToken("token-1");
        Settle();
    }
    EXPECT_THAT(Server.Bodies("user/registerPushId"), SizeIs(1));

    Facade().Logout(false, false, false, false);
    Settle();
    EXPECT_EQ(Server.Bodies("user/unregisterPushId").at(0)["user"]["firebaseToken"], "token-1");
    EXPECT_EQ(Module<UserMethods>().GetFirebaseToken(), std::nullopt);
    EXPECT_FALSE(Facade().IsLoggedIn());
}

using ConfigTest = EngineTest;

TEST_F(ConfigTest, OnlyAValidOverrideReplacesTheEnvironmentsUrl) {
    const std::pair<const char*, const char*> cases[]{
        {R"({})", "https://staging.fernhold.invalid/api/"},
        {R"({"_environment": 1, "_betaApiUrlOverride": "http://b:1/api/"})", "http://b:1/api/"},
        {R"({"_environment": 1, "_betaApiUrlOverride": "http://b:1/api"})", "https://beta.fernhold.invalid/api/"},
        {R"({"_environment": 2, "_apiUrlOverride": "http://a/api/", "_productionApiUrlOverride": "http://p/api/"})",
         "http://a/api/"},
        {R"({"_environment": 2, "_apiUrlOverride": "/api/", "_productionApiUrlOverride": "http://p/api/"})",
         "https://game.fernhold.invalid/api/"},
        {R"({"_environment": 9, "_stagingApiUrlOverride": "http://s/api/"})", "http://s/api/"},
    };
    for (const auto& [json, url] : cases) {
        EXPECT_EQ(FromJson<FernholdConfig>(json).GetServerUrl(), url) << json;
    }
    EXPECT_THROW(FernholdConfig::UseServer("http://two words/api/"), std::invalid_argument);
}

TEST_F(ConfigTest, TheStorePicksThePlatformAndTheAdvertisingIdIsTidied) {
    auto config = FromJson<FernholdConfig>(R"({"_androidStore": "Amazon"})");
    EXPECT_THAT(Utils(config).GetUserAgent(), StartsWith("Amazon/"));

    struct Advertised : UtilsGoogle {
        explicit Advertised(std::optional<std::string> id) : Id(std::move(id)) {}
        Promise<std::string> GetAdvertisingId() override { return Promise<std::string>::Resolved(Id.value()); }
        std::optional<std::string> Id;
    };
    const auto idFrom = [&](std::optional<std::string> id) {
        return Utils(config, std::make_unique<Advertised>(std::move(id))).GetAdvertisingId();
    };
    EXPECT_EQ(idFrom("ad-1").Value(), "ad-1");
    EXPECT_EQ(idFrom("00000000-0000-0000-0000-000000000000").Value(), "");
    EXPECT_TRUE(idFrom(std::nullopt).IsRejected());
}

TEST_F(ConfigTest, TheStubKeepsTheDeviceIdThatItMadeUp) {
    auto config = FromJson<FernholdConfig>("{}");
    const std::string id = UtilsStub(config).GetDeviceId();
    EXPECT_THAT(id, SizeIs(36));
    Restart();
    EXPECT_EQ(UtilsStub(config).GetDeviceId(), id);
}

struct Lonely : Singleton::Singleton<Lonely> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsCreatedOnceOutlivesScenesAndNeverReturnsAfterItsEnd) {
    WriteAsset("scenes/Empty.json", R"({"objects": []})");
    EXPECT_FALSE(Lonely::HasInstance());
    const Ref<Lonely> created = Lonely::Instance();
    Scenes::LoadNow("Empty");
    ASSERT_TRUE(created);
    EXPECT_EQ(Lonely::Instance(), created);

    DestroyNow(Ref(&created->Object()));
    SceneObject::Create("Another")->Add<Lonely>();
    EXPECT_FALSE(Lonely::Instance());
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("already destroyed on application quit")));
}

TEST_F(SingletonTest, OfTwoInTheSceneTheFirstIsTaken) {
    ExpectError("there should never be more than 1 singleton");
    const Ref<Lonely> first = SceneObject::Create("A")->Add<Lonely>();
    SceneObject::Create("B")->Add<Lonely>();
    EXPECT_EQ(Lonely::Instance(), first);
}

struct PersistedDataTest : ScriptedBackendTest {
    static CorePlayerPersistedData& Player() { return *Assets::Load<CorePlayerPersistedData>("Fernhold/CorePlayer"); }
};

TEST_F(PersistedDataTest, NothingIsStoredUntilSetAndTheFileIsReadOncePerRun) {
    int updates = 0;
    const auto listening = Player().OnUpdated.Subscribe([&](const auto&) { ++updates; });
    EXPECT_FALSE(Player().SetLocale("en_US"));
    EXPECT_FALSE(Player().IsSet());
    Player().SetAvatarId(7);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(Player().GetRaw(), Optional(HasSubstr(R"("_avatarId":0,"_avatarId2":7)")));

    Player().ClearMemory();
    EXPECT_EQ(Player().Get(), nullptr);
    Restart();
    EXPECT_EQ(Player().GetAvatarId(), 7);
}

TEST_F(PersistedDataTest, TheFirstGetReadsTheFileEvenAfterASet) {
    const auto record = std::make_shared<CorePlayerData>();
    Player().Set(record);
    EXPECT_THAT(Player().Get(), AllOf(NotNull(), Ne(record)));
    Player().Set(record);
    EXPECT_EQ(Player().Get(), record);
}

TEST_F(PersistedDataTest, ACorruptFileIsNoRecordAndAFailedWriteKeepsTheRecordInMemory) {
    Files::Write(DataFolder() / "fernhold/player", "rubbish");
    EXPECT_FALSE(Player().IsSet());
    Files::FailWritesWhere([](const auto&) { return true; });
    Player().SetAvatarId(3);
    EXPECT_EQ(Player().GetAvatarId(), 3);
}

} // namespace
} // namespace Bramblewick::FernholdApi
