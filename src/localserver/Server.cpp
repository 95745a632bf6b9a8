#include "localserver/Server.h"

#include "localserver/host/WireExchange.h"
#include "localserver/routes/Routes.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace Bramblewick::LocalServer {
namespace {

RouteTable MakeRoutes(ServerState& state) {
    RouteTable routes;
    AddAllRoutes(routes, state);
    return routes;
}

HttpReply Plain(int status, std::string text) {
    return {.Status = status, .Body = std::move(text), .ContentType = "text/plain"};
}

// The game's log belongs to its main thread, and would report the server's faults back to the server.
void ReportFault(const std::exception& fault) {
    std::fprintf(stderr, "[LocalServer] %s\n", fault.what());
}

} // namespace

std::int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Server::Server(ServerOptions options)
    : _options(std::move(options)),
      _settings(TessaroConnector::ConnectorSettings::Load(_options.AssetsFolder)),
      _state(_options.DataFolder / DatabaseName, _options.AssetsFolder / "server", _options.Now),
      _routes(MakeRoutes(_state)),
      _host(_options.Port, std::bind_front(&Server::Serve, this)) {}

std::string Server::ApiUrl() const {
    return Origin().append(WireExchange::ApiPath);
}

HttpReply Server::Serve(const HttpCall& call) {
    const std::scoped_lock lock(_oneCallAtATime);
    if (call.Method != "POST") {
        return ServePage(call);
    }
    const std::optional<WireExchange> exchange = WireExchange::Begin(call, _settings);
    if (!exchange) {
        return Plain(400, "Not a request of the game's API.");
    }
    try {
        return ServeApi(*exchange);
    } catch (const ApiError& error) {
        return exchange->Refuse(error);
    } catch (const std::exception& fault) {
        ReportFault(fault);
        return exchange->Refuse({"internal error", "The server could not handle the request."});
    }
}

HttpReply Server::ServePage(const HttpCall& call) {
    if (_options.OnRequest) {
        _options.OnRequest(call.Path, "");
    }
    try {
        std::optional<HttpReply> reply;
        _state.Db.Transaction([&] { reply = _routes.ServePage(call); });
        return reply.value_or(Plain(404, "No such page."));
    } catch (const std::exception& fault) {
        ReportFault(fault);
        return Plain(500, "The server could not make the page.");
    }
}

HttpReply Server::ServeApi(const WireExchange& exchange) {
    const Json body = exchange.Open();
    if (_options.OnRequest) {
        _options.OnRequest(exchange.Uri(), body.dump());
    }
    const RouteTable::ApiRoute* route = _routes.FindApi(exchange.Uri());
    if (!route) {
        return Plain(404, "No such request.");
    }
    std::string answer;
    _state.Db.Transaction([&] {
        const ApiCall call{.Body = body, .UserId = route->RequiresLogin ? Authenticate(body) : 0};
        answer = route->Handler(call).dump();
    });
    return exchange.Answer(answer);
}

std::int64_t Server::Authenticate(const Json& body) {
    const std::int64_t userId = IntegerOf(body, "userId");
    if (!_state.Users.HasSession(userId, TextOf(body, "session"))) {
        throw ApiError("invalid session", "The session does not belong to that user.");
    }
    return userId;
}

} // namespace Bramblewick::LocalServer
