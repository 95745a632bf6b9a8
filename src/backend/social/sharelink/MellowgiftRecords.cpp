/*
 * Ties the members of the share-link answers and of the attribution request to their wire names,
 * each on top of the fields of its base. The other share-link requests have no members of their
 * own and so need no mapping.
 */
#include "backend/social/sharelink/MellowgiftRecords.h"

namespace Bramblewick::FernholdApi {

void MellowgiftResponse::Describe(Fields<MellowgiftResponse>& fields) {
    fields.Inherit<Response>().Add("link", &MellowgiftResponse::link);
}

void MellowgiftLinkReferenceResponse::Describe(Fields<MellowgiftLinkReferenceResponse>& fields) {
    fields.Inherit<Response>().Add("linkReference", &MellowgiftLinkReferenceResponse::linkReference);
}

void InstallCountResponse::Describe(Fields<InstallCountResponse>& fields) {
    fields.Inherit<Response>().Add("installCount", &InstallCountResponse::installCount);
}

// Builds on the request envelope where the answers build on Response.
void CreateInstallationAttributionRequest::Describe(Fields<CreateInstallationAttributionRequest>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("linkReference", &CreateInstallationAttributionRequest::linkReference)
        .Add("beFriends", &CreateInstallationAttributionRequest::beFriends);
}

} // namespace Bramblewick::FernholdApi
