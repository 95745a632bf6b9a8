/*
 * Answers HTTP calls from replies that a test has stored, and keeps a record of the calls. Serve
 * opens a call, AwaitReply records it, picks its reply and may hold that back, and Serve then
 * writes it out sealed, plain or as a broken connection. The stored replies, the records and the
 * release flag share one mutex, so a test can add replies and read records while calls are being
 * served.
 */
#include "support/net/connector/ScriptedServer.h"

#include "localserver/host/WireExchange.h"

#include <gtest/gtest.h>

namespace Bramblewick {

ScriptedReply ScriptedReply::Error(const std::string& message, const std::string& description) {
    return {Kind::Sealed, 500, nlohmann::json{{"message", message}, {"description", description}}.dump()};
}

// The host is the last member, so the mutex and the reply maps exist before a call can reach
// Serve, and they outlive the host on destruction.
ScriptedServer::ScriptedServer(int port)
    : _settings(TessaroConnector::ConnectorSettings::Load(BRAMBLEWICK_SOURCE_DIR "/assets")),
      _host(port, std::bind_front(&ScriptedServer::Serve, this)) {}

void ScriptedServer::Once(const std::string& uri, ScriptedReply reply) {
    const std::scoped_lock lock(_mutex);
    _once[uri].push_back(std::move(reply));
}

void ScriptedServer::Always(const std::string& uri, ScriptedReply reply) {
    const std::scoped_lock lock(_mutex);
    _always[uri] = std::move(reply);
}

void ScriptedServer::Release() {
    const std::scoped_lock lock(_mutex);
    // The flag is never reset, so a reply that would stall later goes straight out. The destructor
    // relies on this to free waiting calls before the host is destroyed.
    _released = true;
    _releasedChanged.notify_all();
}

std::vector<ScriptedServer::Received> ScriptedServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

std::vector<std::string> ScriptedServer::Uris() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> uris;
    std::ranges::transform(_requests, std::back_inserter(uris), &Received::Uri);
    return uris;
}

std::vector<nlohmann::ordered_json> ScriptedServer::Bodies(const std::string& uri) const {
    const std::scoped_lock lock(_mutex);
    std::vector<nlohmann::ordered_json> bodies;
    for (const Received& request : _requests) {
        if (request.Uri == uri) {
            bodies.push_back(request.Body);
        }
    }
    return bodies;
}

LocalServer::HttpReply ScriptedServer::Serve(const LocalServer::HttpCall& call) {
    const auto exchange = LocalServer::WireExchange::Begin(call, _settings);
    if (!exchange) {
        return {.Status = 404};
    }
    try {
        const ScriptedReply reply = AwaitReply({exchange->Uri(), exchange->Open(), call});
        return {.Status = reply.StatusCode,
                .Body = reply.Form == ScriptedReply::Kind::Sealed ? exchange->Answer(reply.Body).Body : reply.Body,
                .BreakOff = reply.Form == ScriptedReply::Kind::Dropped};
    } catch (const LocalServer::ApiError& error) {
        // An ApiError fails the test but still gets a proper refusal, so the client is not left
        // waiting.
        ADD_FAILURE() << exchange->Uri() << ": " << error.Description();
        return exchange->Refuse(error);
    }
}

ScriptedReply ScriptedServer::AwaitReply(Received request) {
    std::unique_lock lock(_mutex);
    ScriptedReply reply = ScriptedReply::Record(R"({"status":"OK"})");
    // Stored single replies go first: with Once A, Once B and Always C for a URI, four requests
    // get A, B, C and C. The lookup leaves an empty queue for a new URI, which counts as no reply.
    if (std::deque<ScriptedReply>& waiting = _once[request.Uri]; !waiting.empty()) {
        reply = std::move(waiting.front());
        waiting.pop_front();
    } else if (_always.contains(request.Uri)) {
        reply = _always.at(request.Uri);
    }
    // Recorded before the wait, so a test can see a request whose reply is still held back. The
    // wait gives up the lock meanwhile, which lets Release and other calls in.
    _requests.push_back(std::move(request));
    _releasedChanged.wait(lock, [&] { return _released || !reply.Stalls; });
    return reply;
}

} // namespace Bramblewick
