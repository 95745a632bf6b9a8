/*
 * Keeps two lookup tables, one exact by URI for API handlers and one of regular expressions for
 * pages. Adding a bad pattern or a repeated URI throws `std::logic_error`. Whether a login is
 * needed is merely stored with the route; enforcing it is left to whoever calls `FindApi`.
 */
#include "localserver/host/RouteTable.h"

#include <re2/re2.h>

namespace Bramblewick::LocalServer {
namespace {

std::optional<std::vector<std::string>> Match(const RE2& pattern, const std::string& path) {
    // Piece 0 is the whole match, so two groups need three pieces. RE2 counts -1 groups for an
    // invalid pattern, which `Page` keeps out.
    std::vector<re2::StringPiece> pieces(static_cast<std::size_t>(pattern.NumberOfCapturingGroups()) + 1);
    if (!pattern.Match(path, 0, path.size(), RE2::ANCHOR_BOTH, pieces.data(), static_cast<int>(pieces.size()))) {
        return std::nullopt;
    }
    // The pieces point into `path`, so they are copied into strings; a group that took no part
    // gives an empty one.
    return std::vector<std::string>(pieces.begin() + 1, pieces.end());
}

} // namespace

void RouteTable::Api(const std::string& uri, ApiHandler handler) {
    Add(uri, {.Handler = std::move(handler), .RequiresLogin = true});
}

void RouteTable::OpenApi(const std::string& uri, ApiHandler handler) {
    Add(uri, {.Handler = std::move(handler), .RequiresLogin = false});
}

void RouteTable::Page(const std::string& pathPattern, PageHandler handler) {
    auto pattern = std::make_shared<const RE2>(pathPattern, RE2::Quiet);
    if (!pattern->ok()) {
        throw std::logic_error("The page pattern " + pathPattern + " is invalid: " + pattern->error());
    }
    _pages.push_back({std::move(pattern), std::move(handler)});
}

const RouteTable::ApiRoute* RouteTable::FindApi(const std::string& uri) const {
    const auto found = _api.find(uri);
    return found == _api.end() ? nullptr : &found->second;
}

std::optional<HttpReply> RouteTable::ServePage(const HttpCall& call) const {
    for (const PageRoute& page : _pages) {
        if (const auto groups = Match(*page.Pattern, call.Path)) {
            return page.Handler(call, *groups);
        }
    }
    return std::nullopt;
}

void RouteTable::Add(const std::string& uri, ApiRoute route) {
    if (!_api.emplace(uri, std::move(route)).second) {
        throw std::logic_error("The route " + uri + " is added twice");
    }
}

} // namespace Bramblewick::LocalServer
