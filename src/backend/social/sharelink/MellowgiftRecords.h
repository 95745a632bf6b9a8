/*
 * Defines the share-link requests and their answers. Each request names its answer type as the
 * argument of Request and its endpoint in API, so sending the record is enough to get a promise of
 * the right type. A new member also needs a line in its record's Describe.
 */
#pragma once

#include "backend/core/records/Wire.h"

namespace Bramblewick::FernholdApi {

struct MellowgiftResponse : Response {
    OptionalText link;

    static void Describe(Fields<MellowgiftResponse>& fields);
};

struct MellowgiftLinkReferenceResponse : Response {
    OptionalText linkReference;

    static void Describe(Fields<MellowgiftLinkReferenceResponse>& fields);
};

struct InstallCountResponse : Response {
    // Has no absent state, unlike the optional texts: 0 is also the value before anything is read.
    std::int64_t installCount = 0;

    static void Describe(Fields<InstallCountResponse>& fields);
};

struct CreateShareLinkRequest : Request<MellowgiftResponse> {
    static constexpr APIAttribute API{.uri = "mellowgift/createLink"};
};

struct CreateShareLinkReferenceRequest : Request<MellowgiftLinkReferenceResponse> {
    static constexpr APIAttribute API{.uri = "mellowgift/createLinkReference",
                                      .description = "fetch only a link reference, not a full link"};
};

// Answered by a plain Response, so success carries no data to store.
struct CreateInstallationAttributionRequest : Request<Response> {
    static constexpr APIAttribute API{.uri = "mellowgift/attributeInstallation",
                                      .description = "client controlled installation attribution"};
    OptionalText linkReference;
    bool beFriends = false;

    static void Describe(Fields<CreateInstallationAttributionRequest>& fields);
};

struct InstallCountRequest : Request<InstallCountResponse> {
    static constexpr APIAttribute API{.uri = "mellowgift/installCount"};
};

} // namespace Bramblewick::FernholdApi
