#pragma once

#include "localserver/Server.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <optional>

namespace Bramblewick {

/// The real local server, for a test: its state and a private copy of its content lie in a folder that the test owns.
/// It keeps its port when it is stopped and started again, and may outlive any number of runtimes.
class TestServer {
public:
    /// Starts at once.
    explicit TestServer(std::filesystem::path folder);
    ~TestServer() { HoldAnswers(false); }

    /// Ends in "/api/".
    std::string Url() const { return _origin + "/api/"; }
    /// "http://127.0.0.1:PORT".
    const std::string& Origin() const { return _origin; }

    int Port() const { return _port; }
    std::filesystem::path DatabaseFile() const { return _folder / "state" / LocalServer::Server::DatabaseName; }

    void Stop() { _server.reset(); }
    void Start();
    /// Restarts with no users, documents or events.
    void Wipe();
    /// While set, requests are received but neither handled nor answered.
    void HoldAnswers(bool hold);
    bool IsHoldingAnAnswer() const;

    /// Sets a client property of the settings answer to this JSON text.
    void SetProperty(const std::string& key, const std::string& json);
    /// The copy of `assets/server` that this server reads.
    std::filesystem::path ContentFolder() const { return _folder / "assets" / "server"; }
    /// Stops the server's clock at that many milliseconds since 1970.
    void SetTime(std::int64_t milliseconds);

    /// The URIs of the requests so far, and the paths of the GETs, oldest first.
    std::vector<std::string> Uris() const;
    /// The bodies of the requests for one URI.
    std::vector<nlohmann::ordered_json> Bodies(const std::string& uri) const;
    void ForgetRequests();

    /// Reads or changes the server's tables.
    std::vector<LocalServer::Row> Query(const char* sql, LocalServer::Database::Parameters parameters = {}) const;

private:
    std::int64_t Now() const;
    void Record(const std::string& uri, const std::string& body);

    std::filesystem::path _folder;
    int _port = 0;
    std::string _origin;
    mutable std::mutex _mutex;
    std::condition_variable _holdEnded;
    bool _hold = false;
    bool _isHolding = false;
    std::optional<std::int64_t> _time;
    std::vector<std::pair<std::string, std::string>> _requests;
    std::optional<LocalServer::Server> _server;
};

} // namespace Bramblewick
