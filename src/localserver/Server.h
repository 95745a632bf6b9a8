#pragma once

#include "localserver/host/HttpHost.h"
#include "localserver/host/RouteTable.h"
#include "localserver/state/ServerState.h"
#include "net/connector/ConnectorSettings.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace Bramblewick::LocalServer {

class WireExchange;

/// Milliseconds since 1970 on the machine's clock, which setting the game's `Clock` does not move.
std::int64_t SystemTime();

struct ServerOptions {
    /// Where `Server::DatabaseName` is kept.
    std::filesystem::path DataFolder;
    /// Holds `config/connector.json` and the content folder `server/`.
    std::filesystem::path AssetsFolder;
    /// 0 picks a free one.
    int Port = 0;
    ServerState::Clock Now = SystemTime;
    /// Told the URI and JSON text of every API request with a valid ticket, and the path of every GET.
    /// Called on the server's threads, one call at a time.
    std::function<void(const std::string& uri, const std::string& body)> OnRequest;
};

/// The local game server. It answers on the loopback address, from threads of its own, for as long as it exists.
class Server {
public:
    static constexpr const char* DatabaseName = "server.db";

    /// Throws `std::runtime_error`, naming the port or file that is at fault.
    explicit Server(ServerOptions options);

    int Port() const { return _host.Port(); }
    /// "http://127.0.0.1:PORT", below which the plain pages lie.
    std::string Origin() const { return _host.Origin(); }
    /// The base of the game's API, ending in "/api/".
    std::string ApiUrl() const;

private:
    HttpReply Serve(const HttpCall& call);
    HttpReply ServePage(const HttpCall& call);
    HttpReply ServeApi(const WireExchange& exchange);
    std::int64_t Authenticate(const Json& body);

    ServerOptions _options;
    TessaroConnector::ConnectorSettings _settings;
    ServerState _state;
    RouteTable _routes;
    std::mutex _oneCallAtATime;
    /// Last, so that it starts when all else is ready and stops first.
    HttpHost _host;
};

} // namespace Bramblewick::LocalServer
