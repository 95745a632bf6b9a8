/*
 * Brings the backend client up against a server and waits for its answers by running frames. Boot
 * points the client at the fixture's server before it parses a template that holds the facade;
 * LogIn builds on that, registers the device if needed and lets the queue settle. The scripted
 * fixture sets its default answers in the constructor, and a changed property rebuilds the whole
 * settings answer.
 */
#include "support/backend/core/BackendTest.h"

#include "backend/core/Registration.h"
#include "backend/core/user/UserMethods.h"
#include "engine/core/Clock.h"
#include "engine/scene/Templates.h"

namespace Bramblewick {

using namespace FernholdApi;

BackendTest::BackendTest() {
    RegisterBackendCoreTypes();
}

Ref<Fernhold> BackendTest::Boot(const BackendModules& modules) {
    Json facade{{"type", "Fernhold"},
                {"_userMethods", "Fernhold/UserMethods"},
                {"_commonMethods", "Fernhold/CommonMethods"},
                {"_eventMethods", "Fernhold/EventMethods"},
                {"_additionalMethods", modules.Extra}};
    if (!modules.Commerce.empty()) {
        facade["_commerceMethods"] = modules.Commerce;
    }
    FernholdConfig::UseServer(ServerUrl());
    Templates::Parse(Json{{"components", Json::array({facade})}}.dump(), "Fernhold");
    return Fernhold::Instance();
}

void BackendTest::LogIn(const BackendModules& modules) {
    if (!Fernhold::HasInstance()) {
        Boot(modules);
    }
    UserMethods& users = Module<UserMethods>();
    // Either outcome ends the wait: the user is logged in, or the flag says that the device must
    // register first.
    ASSERT_TRUE(WaitUntil([&] { return Facade().IsLoggedIn() || users.RegistrationRequired(); }));
    if (!Facade().IsLoggedIn()) {
        users.SetRegistrationRequired(false);
        users.RequestAutoRegister(true);
    }
    Settle();
    ASSERT_TRUE(Facade().IsLoggedIn());
}

void BackendTest::Settle() {
    // WaitUntil tests its condition before it runs a frame, so without this one a queue that is
    // still idle would end the wait at once.
    RunFrame();
    ASSERT_TRUE(WaitUntil([] { return Facade().QueueExecutor()->IsIdle(); }));
}

bool BackendTest::Resolves(const PromiseBase& promise) {
    return WaitUntil([&] { return !promise.IsPending(); }) && promise.IsResolved();
}

std::optional<std::string> BackendTest::RejectionOf(const PromiseBase& promise) {
    // A promise still pending when the wait runs out also gives none, as only a rejected one has a
    // message.
    return !Resolves(promise) && promise.IsRejected() ? std::optional(MessageOf(promise.Rejection())) : std::nullopt;
}

ScriptedBackendTest::ScriptedBackendTest() {
    Server.Always("user/identify", ScriptedReply::Record(R"({"users": [{"user": )" + Account() + "}]}"));
    Server.Always("user/autoRegister", ScriptedReply::Record(Account()));
    Server.Always("user/login", ScriptedReply::Record(Account()));
    ScriptSettings();
}

std::string ScriptedBackendTest::Account(std::string_view changes) {
    Json account{{"userId", UserId}, {"username", "auto42"}, {"password", "digest"}, {"session", Session}};
    // Only top-level members are replaced: {"userId": 7} changes the id and keeps the other three.
    account.update(Json::parse(changes));
    return account.dump();
}

void ScriptedBackendTest::SetProperty(const std::string& key, const std::string& json) {
    _properties[key] = json;
    ScriptSettings();
}

void ScriptedBackendTest::ScriptSettings() {
    Json settings{{"timestamp", Clock::UtcNow().UnixMilliseconds()}, {"properties", Json::array()}};
    for (const auto& [key, json] : _properties) {
        // The value goes in as a string of JSON text, so 5 is sent as "5".
        settings["properties"].push_back({{"key", key}, {"value", json}});
    }
    Server.Always("game/common/settings", ScriptedReply::Record(settings.dump()));
}

} // namespace Bramblewick
