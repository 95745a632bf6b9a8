#pragma once

#include "localserver/host/ApiCall.h"
#include "localserver/host/HttpHost.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace re2 {
class RE2;
}

namespace Bramblewick::LocalServer {

/// What the server answers: the game's encrypted API by URI, and plain pages by path.
/// Handlers run one at a time, each inside a database transaction that an exception rolls back.
class RouteTable {
public:
    /// Gives the answer's record, or throws `ApiError`.
    using ApiHandler = std::function<Json(const ApiCall&)>;
    /// Gets the groups that the path pattern captured.
    using PageHandler = std::function<HttpReply(const HttpCall&, const std::vector<std::string>& groups)>;

    struct ApiRoute {
        ApiHandler Handler;
        bool RequiresLogin = true;
    };

    /// A request that must carry a user id with one of that user's sessions.
    void Api(const std::string& uri, ApiHandler handler);
    /// A request that is sent before any login.
    void OpenApi(const std::string& uri, ApiHandler handler);
    /// A GET whose whole path matches the regular expression. The first page added wins.
    void Page(const std::string& pathPattern, PageHandler handler);

    const ApiRoute* FindApi(const std::string& uri) const;
    /// None when no page matches.
    std::optional<HttpReply> ServePage(const HttpCall& call) const;

private:
    struct PageRoute {
        std::shared_ptr<const re2::RE2> Pattern;
        PageHandler Handler;
    };

    void Add(const std::string& uri, ApiRoute route);

    std::map<std::string, ApiRoute> _api;
    std::vector<PageRoute> _pages;
};

} // namespace Bramblewick::LocalServer
