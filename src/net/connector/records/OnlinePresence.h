#pragma once

#include "net/connector/records/UserStateResponse.h"

namespace Bramblewick::TessaroConnector {

/// Says nothing but the activity status that every envelope carries.
struct RequestUpdateOnlinePresence : Request<UserStateResponse> {
    static constexpr APIAttribute API{.uri = "user/updateOnlinePresence"};
};

} // namespace Bramblewick::TessaroConnector
