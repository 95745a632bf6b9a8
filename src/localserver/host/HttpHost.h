#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Bramblewick::LocalServer {

struct HttpCall {
    std::string Method;
    /// Percent-decoded, without the query.
    std::string Path;
    std::map<std::string, std::string> Query;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    std::string Body;

    /// The value, or the empty text when the call has none.
    std::string Header(const std::string& lowerCaseName) const;
    std::string Parameter(const std::string& name) const;
};

struct HttpReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::map<std::string, std::string> Headers;
    /// Closes the connection in the middle of the answer.
    bool BreakOff = false;
};

/// Serves GET and POST on the loopback address from construction to destruction, on threads of its own.
class HttpHost {
public:
    /// Called from several threads at once.
    using Handler = std::function<HttpReply(const HttpCall&)>;

    /// Port 0 picks a free one. Throws `std::runtime_error` when the port cannot be had.
    HttpHost(int port, Handler handler);
    /// Waits for the calls under way.
    ~HttpHost();

    int Port() const { return _port; }
    /// "http://127.0.0.1:PORT", without a final slash.
    std::string Origin() const;

private:
    void Bind(int port);

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _listener;
};

} // namespace Bramblewick::LocalServer
