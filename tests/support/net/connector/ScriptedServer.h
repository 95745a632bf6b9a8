#pragma once

#include "localserver/host/HttpHost.h"
#include "net/connector/ConnectorSettings.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace Bramblewick {

/// What a `ScriptedServer` does with one request.
struct ScriptedReply {
    enum class Kind { Sealed, Plain, Dropped };

    /// Status 200 with this JSON text, in the wire format.
    static ScriptedReply Record(std::string json) { return {Kind::Sealed, 200, std::move(json)}; }
    /// Status 500 with an error record.
    static ScriptedReply Error(const std::string& message, const std::string& description = "");
    /// Any status, with these bytes as they stand.
    static ScriptedReply Status(int status, std::string body = "") { return {Kind::Plain, status, std::move(body)}; }
    static ScriptedReply Garbage() { return Status(200, "sixteen bytes ok"); }
    /// Breaks the connection, which the client takes for a network failure.
    static ScriptedReply Drop() { return {Kind::Dropped}; }

    /// The same reply, held back until `ScriptedServer::Release`.
    ScriptedReply Stalled() const { return {Form, StatusCode, Body, true}; }

    Kind Form = Kind::Sealed;
    int StatusCode = 200;
    std::string Body;
    bool Stalls = false;
};

/// A server on loopback that speaks the real wire format, records what it gets and answers as the test tells it.
/// A request with no reply in store gets {"status":"OK"}; one with a bad body or ticket fails the test.
class ScriptedServer {
public:
    struct Received {
        std::string Uri;
        nlohmann::ordered_json Body;
        /// As it came off the socket.
        LocalServer::HttpCall Call;
    };

    /// Port 0 picks a free one.
    explicit ScriptedServer(int port = 0);
    ~ScriptedServer() { Release(); }

    int Port() const { return _host.Port(); }
    /// Ends in "/api/".
    std::string Url() const { return _host.Origin() + "/api/"; }

    /// Answers the next request for the URI so. Several replies for one URI are used in order.
    void Once(const std::string& uri, ScriptedReply reply);
    /// Answers every request for the URI so, when no `Once` reply is left.
    void Always(const std::string& uri, ScriptedReply reply);
    /// Lets all stalled replies go out, those to come too.
    void Release();

    /// Oldest first.
    std::vector<Received> Requests() const;
    std::vector<std::string> Uris() const;
    /// The bodies of the requests for one URI.
    std::vector<nlohmann::ordered_json> Bodies(const std::string& uri) const;

private:
    LocalServer::HttpReply Serve(const LocalServer::HttpCall& call);
    ScriptedReply AwaitReply(Received request);

    TessaroConnector::ConnectorSettings _settings;
    mutable std::mutex _mutex;
    std::condition_variable _releasedChanged;
    bool _released = false;
    std::map<std::string, std::deque<ScriptedReply>> _once;
    std::map<std::string, ScriptedReply> _always;
    std::vector<Received> _requests;
    LocalServer::HttpHost _host;
};

} // namespace Bramblewick
