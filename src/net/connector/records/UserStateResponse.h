#pragma once

#include "net/connector/records/Request.h"

namespace Bramblewick::TessaroConnector {

/// One of a user's documents. It also answers a presence update.
struct UserStateResponse : Response {
    /// JSON text.
    OptionalText userStateData;
    std::int64_t requestedUserId = 0;
    OptionalText userStateType;
    OptionalText userStateNamespace;

    /// A new `T` when there is no data. Throws when the data is not JSON of that shape.
    template <class T>
    T GetUserState() const {
        return userStateData ? FromJson<T>(*userStateData) : T();
    }

    static void Describe(Fields<UserStateResponse>& fields) {
        fields.Inherit<Response>()
            .Add("userStateData", &UserStateResponse::userStateData)
            .Add("requestedUserId", &UserStateResponse::requestedUserId)
            .Add("userStateType", &UserStateResponse::userStateType)
            .Add("userStateNamespace", &UserStateResponse::userStateNamespace);
    }
};

} // namespace Bramblewick::TessaroConnector
