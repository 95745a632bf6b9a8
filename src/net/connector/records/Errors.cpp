#include "net/connector/records/Errors.h"

#include <fmt/core.h>

namespace Bramblewick::TessaroConnector {

void ServerError::ServerErrorResponse::Describe(Fields<ServerErrorResponse>& fields) {
    fields.Add("message", &ServerErrorResponse::message)
        .Add("description", &ServerErrorResponse::description)
        .Add("key", &ServerErrorResponse::key)
        .Add("detailedKey", &ServerErrorResponse::detailedKey);
}

ServerError::ServerError(OptionalText message, OptionalText description)
    : ServerError(ServerErrorResponse{.message = std::move(message), .description = std::move(description)}) {}

ServerError::ServerError(ServerErrorResponse response)
    : Error(fmt::format(R"(Server returned an error "{0}" with description "{1}")", response.message.value_or(""),
                        response.description.value_or(""))),
      _response(std::move(response)) {}

} // namespace Bramblewick::TessaroConnector
