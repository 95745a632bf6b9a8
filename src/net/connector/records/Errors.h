#pragma once

#include "net/connector/json/KeyValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace Bramblewick::TessaroConnector {

/// Why a request failed. It is a value handed to the receiver, never thrown.
class Error {
public:
    explicit Error(std::string message) : _message(std::move(message)) {}
    virtual ~Error() = default;

    const std::string& Message() const { return _message; }

private:
    std::string _message;
};

/// Null stands for success.
using ErrorPtr = std::shared_ptr<const Error>;

enum class ConnectorErrorReason {
    ConnectionLost = 0,
    ConnectionNotFound = 1,
    SerializationError = 2,
    DeserializationError = 3,
    InvalidHTTPStatusCode = 4,
};

/// The request could not be sent, or its answer could not be used.
class ConnectorError : public Error {
public:
    ConnectorError(std::string message, ConnectorErrorReason reason) : Error(std::move(message)), _reason(reason) {}

    ConnectorErrorReason Reason() const { return _reason; }

private:
    ConnectorErrorReason _reason;
};

/// The server answered with status 500.
class ServerError : public Error {
public:
    static constexpr const char* WRONG_PASSWORD = "wrong password";
    static constexpr const char* UNKOWN_USERNAME = "unknown username";
    static constexpr const char* USER_ALREADY_EXIST = "user already exists";
    static constexpr const char* FORCE_UPGRADE = "force upgrade";
    static constexpr const char* INTERNAL_ERROR = "internal error";
    static constexpr const char* WRONG_USER = "wrong user";
    static constexpr const char* USER_NOT_FOUND = "user_not_found";
    static constexpr const char* ENTITY_NOT_FOUND = "entity not found";
    static constexpr const char* USER_HAS_NO_EMAIL = "user_has_no_email";
    static constexpr const char* SENDING_EMAIL_FAILED = "cannot_send_mail";
    static constexpr const char* INVALID_TEAMNAME = "invalid teamname";
    static constexpr const char* EXPLICIT_CONTENT = "explicit content";
    static constexpr const char* DEVICE_ALREADY_LINKED = "device already linked";
    static constexpr const char* EMAIL_ALREADY_REGISTERED = "email already registered";
    static constexpr const char* INVALID_EMAIL_FORMAT = "email has an invalid format";
    static constexpr const char* INVALID_ACCOUNT_TOKEN = "invalid account token";

    /// The body of the answer.
    struct ServerErrorResponse {
        OptionalText message;
        OptionalText description;
        OptionalText key;
        OptionalText detailedKey;

        static void Describe(Fields<ServerErrorResponse>& fields);
    };

    ServerError(OptionalText message, OptionalText description);
    explicit ServerError(ServerErrorResponse response);

    const OptionalText& ServerMessage() const { return _response.message; }
    const OptionalText& ServerDescription() const { return _response.description; }
    const OptionalText& ServerKey() const { return _response.key; }
    const OptionalText& ServerDetailedKey() const { return _response.detailedKey; }

private:
    ServerErrorResponse _response;
};

} // namespace Bramblewick::TessaroConnector
