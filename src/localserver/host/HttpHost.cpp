#include "localserver/host/HttpHost.h"

#include "engine/core/Text.h"

#include <httplib.h>

#include <stdexcept>

namespace Bramblewick::LocalServer {
namespace {

constexpr const char* LoopbackAddress = "127.0.0.1";
constexpr std::size_t WorkerCount = 4;
constexpr std::size_t MaxBodySize = std::size_t{8} << 20;

std::string ValueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

HttpCall ToCall(const httplib::Request& request) {
    HttpCall call{request.method, request.path, {request.params.begin(), request.params.end()}, {}, request.body};
    for (const auto& [name, value] : request.headers) {
        call.Headers.emplace(Text::ToLower(name), value);
    }
    return call;
}

void Send(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.Status;
    response.headers.insert(reply.Headers.begin(), reply.Headers.end());
    if (reply.BreakOff) {
        response.set_content_provider(1, reply.ContentType, [](auto, auto, auto&) { return false; });
    } else {
        response.set_content(reply.Body, reply.ContentType);
    }
}

/// The library's default would let a second server share a port that is in use.
void AllowQuickRebinding(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

std::string HttpCall::Header(const std::string& lowerCaseName) const {
    return ValueOrEmpty(Headers, lowerCaseName);
}

std::string HttpCall::Parameter(const std::string& name) const {
    return ValueOrEmpty(Query, name);
}

HttpHost::HttpHost(int port, Handler handler) : _server(std::make_unique<httplib::Server>()) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    _server->set_socket_options(AllowQuickRebinding);
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(MaxBodySize);
    // An idle connection kept alive would hold a worker, and with it the shutdown, for seconds.
    _server->set_keep_alive_max_count(1);
    _server->set_keep_alive_timeout(1);

    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Send(handler(ToCall(request)), response);
    };
    _server->Get(".*", serve).Post(".*", serve);
    Bind(port);

    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A stop request that comes before the accept loop runs would be lost.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

HttpHost::~HttpHost() {
    _server->stop();
    _listener.join();
}

std::string HttpHost::Origin() const {
    return std::string("http://") + LoopbackAddress + ":" + std::to_string(_port);
}

void HttpHost::Bind(int port) {
    if (port == 0) {
        _port = _server->bind_to_any_port(LoopbackAddress);
    } else if (_server->bind_to_port(LoopbackAddress, port)) {
        _port = port;
    }
    if (_port <= 0) {
        throw std::runtime_error(std::string("Cannot listen on ") + LoopbackAddress + ":" + std::to_string(port));
    }
}

} // namespace Bramblewick::LocalServer
