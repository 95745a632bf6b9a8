/*
 * Names the fields of the share-link record and copies one member from each kind of answer through
 * UpdateData, leaving the others as they were.
 */
#include "backend/social/sharelink/MellowgiftPersistedData.h"

namespace Bramblewick::FernholdApi {

void MellowgiftData::Describe(Fields<MellowgiftData>& fields) {
    fields.Add("_link", &MellowgiftData::Link)
        .Add("_linkReference", &MellowgiftData::LinkReference)
        .Add("_installCount", &MellowgiftData::InstallCount);
}

// An answer without a link also replaces the stored one, leaving it absent.
void MellowgiftPersistedData::Set(const MellowgiftResponse& response) {
    UpdateData([&](MellowgiftData& data) { data.Link = response.link; });
}

// Replaces the count and does not add to it: 3 stored and 5 answered gives 5.
void MellowgiftPersistedData::Set(const InstallCountResponse& response) {
    UpdateData([&](MellowgiftData& data) { data.InstallCount = response.installCount; });
}

void MellowgiftPersistedData::Set(const MellowgiftLinkReferenceResponse& response) {
    UpdateData([&](MellowgiftData& data) { data.LinkReference = response.linkReference; });
}

} // namespace Bramblewick::FernholdApi
