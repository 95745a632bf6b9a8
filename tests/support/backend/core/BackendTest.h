#pragma once

#include "backend/core/facade/Fernhold.h"
#include "support/engine/EngineTest.h"
#include "support/localserver/TestServer.h"
#include "support/net/connector/ScriptedServer.h"

namespace Bramblewick {

/// The modules on a test's facade beside the user, settings and events modules, by resource name. A module made in
/// code gets one from `Assets::Create<T>(name)`, and one in JSON from `Assets::Provide`.
struct BackendModules {
    std::string Commerce;
    std::vector<std::string> Extra;
};

/// Runs the backend client over real HTTP. Use one of the two fixtures below. After a `Restart`, boot or log in again.
class BackendTest : public EngineTest {
public:
    BackendTest();

    /// Creates the facade, which starts to log in with the next frame.
    Ref<FernholdApi::Fernhold> Boot(const BackendModules& modules = {});
    /// Boots unless that was done, registers if the server does not know the device, and settles once logged in.
    void LogIn(const BackendModules& modules = {});

    /// Runs frames until every request that can be sent has been answered, and those that the answers led to.
    void Settle();
    /// Runs frames until the promise has settled, and tells whether it resolved.
    [[nodiscard]] bool Resolves(const PromiseBase& promise);
    /// The same, but gives the rejection's message; none when it resolved.
    [[nodiscard]] std::optional<std::string> RejectionOf(const PromiseBase& promise);

    static FernholdApi::Fernhold& Facade() { return *FernholdApi::Fernhold::Instance(); }

    template <class T>
    static T& Module() {
        return *Ref<T>(Facade().Get<T>().get());
    }

protected:
    virtual std::string ServerUrl() const = 0;
};

/// Against scripted answers. Unless told otherwise, the server knows the device, logs its user in and has no settings.
class ScriptedBackendTest : public BackendTest {
public:
    static constexpr std::int64_t UserId = 42;
    static constexpr const char* Session = "session-1";

    ScriptedBackendTest();

    /// The player's account as the server sends it, with the members of this JSON object laid over it.
    static std::string Account(std::string_view changes = "{}");
    /// Makes every settings answer from now on hold this JSON text under the key.
    void SetProperty(const std::string& key, const std::string& json);

    ScriptedServer Server;

protected:
    std::string ServerUrl() const override { return Server.Url(); }

private:
    void ScriptSettings();

    OrderedMap<std::string, std::string> _properties;
};

/// Against the real local server.
class LocalBackendTest : public BackendTest {
public:
    TestServer Server{DataFolder().parent_path() / "server"};

protected:
    std::string ServerUrl() const override { return Server.Url(); }
};

} // namespace Bramblewick
