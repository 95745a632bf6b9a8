/*
 * Joins a file store, an HTTP executor and a request queue under one shared key, and plays the
 * steps of a login on that queue.
 */
#include "support/net/connector/ConnectorTest.h"

#include "net/connector/ConnectorSettings.h"
#include "net/connector/stores/FilePersistence.h"

namespace Bramblewick {

using namespace TessaroConnector;

void ConnectorTest::Connect(const std::string& apiUrl, std::shared_ptr<HttpExecutor> http) {
    const Bytes& key = ConnectorSettings::Current().SharedKey;
    _store = PersistenceFactory::Create(DataFolder() / "store", key);
    _executor = std::make_unique<QueueExecutor>(apiUrl, "test-app", _store, std::move(http), key);
    Runtime::Current().AddFrameStep(FramePhase::Update, _executor.get(), [this] { _executor->Update(); });
}

void ConnectorTest::LogIn(std::string session, std::int64_t userId) {
    _executor->UserId = userId;
    // The user and the session are in place before the two queue calls below, so what these calls
    // queue finds them set.
    _executor->Session = std::move(session);
    _executor->QueuePersistedRequests();
    _executor->QueueWaitingForLogin();
}

} // namespace Bramblewick
