#pragma once

#include "engine/data/Json.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Bramblewick::LocalServer {

/// A request of the game's API that has passed the wire checks.
struct ApiCall {
    const Json& Body;
    /// The user whose session the request carries; 0 on a route that needs no login.
    std::int64_t UserId = 0;
};

/// Refuses a request: the client gets status 500 with this message and description.
class ApiError : public std::runtime_error {
public:
    ApiError(const std::string& message, std::string description)
        : std::runtime_error(message), _description(std::move(description)) {}

    const std::string& Description() const { return _description; }

private:
    std::string _description;
};

// Readers of wire members. A missing member and null both count as absent, and give the empty text, 0, false,
// an empty object or an empty list. A member of another type throws the `ApiError` "invalid request".
std::string TextOf(const Json& object, const char* member);
std::int64_t IntegerOf(const Json& object, const char* member);
bool FlagOf(const Json& object, const char* member);
const Json& ObjectOf(const Json& object, const char* member);
const Json& ListOf(const Json& object, const char* member);

/// The error for a request whose content makes no sense.
ApiError InvalidRequest(std::string description);

} // namespace Bramblewick::LocalServer
