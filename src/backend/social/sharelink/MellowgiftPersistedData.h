#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "backend/social/sharelink/MellowgiftRecords.h"

namespace Bramblewick::FernholdApi {

struct MellowgiftData {
    OptionalText Link;
    OptionalText LinkReference;
    /// The installs that came through the link.
    std::int64_t InstallCount = 0;

    static void Describe(Fields<MellowgiftData>& fields);
};

/// Keeps the player's share link on this device.
class MellowgiftPersistedData : public FernholdPersistedData<MellowgiftData> {
public:
    using FernholdPersistedData::Set;

    /// Each changes its one member of the record.
    void Set(const MellowgiftResponse& response);
    void Set(const InstallCountResponse& response);
    void Set(const MellowgiftLinkReferenceResponse& response);

    OptionalText GetLink() { return GetOrCreateNew()->Link; }
    std::int64_t GetInstallCount() { return GetOrCreateNew()->InstallCount; }
};

} // namespace Bramblewick::FernholdApi
