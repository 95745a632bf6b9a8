#pragma once

#include "localserver/host/ApiCall.h"
#include "localserver/host/HttpHost.h"
#include "net/connector/ConnectorSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace Bramblewick::LocalServer {

/// The server's side of one encrypted exchange: opens the request and seals the answer with the request's vector.
class WireExchange {
public:
    static constexpr std::string_view ApiPath = "/api/";

    /// None unless the call is a POST below `ApiPath` with a usable vector, without which no answer can be sealed.
    /// The exchange refers to both arguments.
    static std::optional<WireExchange> Begin(const HttpCall& call, const TessaroConnector::ConnectorSettings& settings);

    /// The path below `ApiPath`, such as "user/login".
    const std::string& Uri() const { return _uri; }

    /// The request's JSON object. Throws `ApiError` when the body does not decode or the ticket is wrong.
    Json Open() const;

    /// Status 200 with the given text.
    HttpReply Answer(std::string_view json) const;
    /// Status 500 with the error record.
    HttpReply Refuse(const ApiError& error) const;

private:
    WireExchange(const HttpCall& call, const TessaroConnector::ConnectorSettings& settings,
                 TessaroConnector::Bytes vector);

    Json Decode() const;
    void CheckTicket(const Json& body) const;

    const HttpCall& _call;
    const TessaroConnector::ConnectorSettings& _settings;
    TessaroConnector::Bytes _vector;
    std::string _uri;
};

} // namespace Bramblewick::LocalServer
