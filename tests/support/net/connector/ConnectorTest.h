#pragma once

#include "net/connector/queue/QueueExecutor.h"
#include "support/engine/EngineTest.h"
#include "support/net/connector/ScriptedServer.h"

namespace Bramblewick {

/// An executor that is pumped every frame, with a file store in the data folder and a scripted server to talk to.
/// It starts logged out, also after a `Restart`.
class ConnectorTest : public EngineTest {
protected:
    static constexpr std::int64_t TestUserId = 7;

    /// What a receiver was given.
    template <class T>
    struct Outcome {
        std::shared_ptr<T> Answer;
        TessaroConnector::ErrorPtr Error;
    };

    ConnectorTest() { Connect(_server.Url()); }

    /// Replaces the executor and its store.
    void
    Connect(const std::string& apiUrl,
            std::shared_ptr<TessaroConnector::HttpExecutor> http = TessaroConnector::HttpExecutorFactory::Create());
    /// Does what the facade does on a login.
    void LogIn(std::string session = "session-1", std::int64_t userId = TestUserId);

    /// Queues the request and runs frames until its receiver is called.
    template <TessaroConnector::RequestRecord R>
    Outcome<typename R::Answer> Send(R request) {
        const auto outcome = std::make_shared<Outcome<typename R::Answer>>();
        _executor->QueueRequest(std::move(request), [outcome](auto answer, auto error) { *outcome = {answer, error}; });
        EXPECT_TRUE(WaitUntil([&] { return outcome->Answer || outcome->Error; })) << R::API.uri << " got no outcome";
        return *outcome;
    }

    void OnRestarted() override { Connect(_server.Url()); }

    ScriptedServer _server;
    std::shared_ptr<TessaroConnector::IPersistence> _store;
    std::unique_ptr<TessaroConnector::QueueExecutor> _executor;
};

} // namespace Bramblewick
