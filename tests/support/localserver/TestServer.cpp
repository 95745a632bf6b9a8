/*
 * Runs a real server over its own folder, records the requests reported to it and can hold them
 * before they are handled. The server calls back into Now and Record while a test uses the other
 * methods, so one mutex guards the clock, the hold flags and the request list. Stopping destroys
 * the server object; starting builds a new one over the same folder.
 */
#include "support/localserver/TestServer.h"

#include "engine/platform/Files.h"

namespace Bramblewick {

namespace fs = std::filesystem;

TestServer::TestServer(fs::path folder) : _folder(std::move(folder)) {
    for (const char* part : {"assets/config", "assets/server"}) {
        fs::create_directories(_folder / part);
        fs::copy(fs::path(BRAMBLEWICK_SOURCE_DIR) / part, _folder / part,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    Start();
}

void TestServer::Start() {
    // The port is 0 at the first start. The one the server then reports is stored below, so a
    // later start asks for the same port and old URLs stay valid.
    _server.emplace(LocalServer::ServerOptions{.DataFolder = _folder / "state",
                                               .AssetsFolder = _folder / "assets",
                                               .Port = _port,
                                               .Now = std::bind_front(&TestServer::Now, this),
                                               .OnRequest = std::bind_front(&TestServer::Record, this)});
    _port = _server->Port();
    _origin = _server->Origin();
}

void TestServer::Wipe() {
    // The server must be gone before the folder that holds its database is removed.
    Stop();
    fs::remove_all(_folder / "state");
    Start();
}

void TestServer::HoldAnswers(bool hold) {
    const std::scoped_lock lock(_mutex);
    _hold = hold;
    _holdEnded.notify_all();
}

bool TestServer::IsHoldingAnAnswer() const {
    const std::scoped_lock lock(_mutex);
    return _isHolding;
}

void TestServer::SetProperty(const std::string& key, const std::string& json) {
    const fs::path file = ContentFolder() / "settings.json";
    auto properties = nlohmann::ordered_json::parse(Files::Read(file).value());
    // The text is parsed, so a string value needs its own JSON quotes; malformed text throws
    // before the file is written.
    properties[key] = nlohmann::ordered_json::parse(json);
    Files::Write(file, properties.dump());
}

void TestServer::SetTime(std::int64_t milliseconds) {
    const std::scoped_lock lock(_mutex);
    _time = milliseconds;
}

std::vector<std::string> TestServer::Uris() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> uris;
    for (const auto& [uri, body] : _requests) {
        uris.push_back(uri);
    }
    return uris;
}

std::vector<nlohmann::ordered_json> TestServer::Bodies(const std::string& uri) const {
    const std::scoped_lock lock(_mutex);
    std::vector<nlohmann::ordered_json> bodies;
    for (const auto& [requestUri, body] : _requests) {
        if (requestUri == uri) {
            bodies.push_back(nlohmann::ordered_json::parse(body));
        }
    }
    return bodies;
}

void TestServer::ForgetRequests() {
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

std::vector<LocalServer::Row> TestServer::Query(const char* sql, LocalServer::Database::Parameters parameters) const {
    return LocalServer::Database(DatabaseFile()).Query(sql, parameters);
}

std::int64_t TestServer::Now() const {
    const std::scoped_lock lock(_mutex);
    return _time.value_or(LocalServer::SystemTime());
}

void TestServer::Record(const std::string& uri, const std::string& body) {
    std::unique_lock lock(_mutex);
    _requests.emplace_back(uri, body);
    // Set even when nothing is held. The lock is released only if the wait blocks, so another
    // thread never sees true for a request that passes straight through.
    _isHolding = true;
    _holdEnded.wait(lock, [this] { return !_hold; });
    _isHolding = false;
}

} // namespace Bramblewick
