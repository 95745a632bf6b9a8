#pragma once

#include "backend/core/records/Wire.h"

namespace Bramblewick::FernholdApi {

/// One run of a timed event.
struct ScheduledHappeningInstance {
    int applicationId = 0;
    int priority = 0;
    OptionalText id;
    std::int64_t happeningId = 0;
    OptionalText name;
    OptionalText baseType;
    OptionalText type;
    bool published = false;
    std::int64_t startTimeUtcEpochMs = 0;
    std::int64_t currentTimeUtcEpochMs = 0;
    std::int64_t msUntilAnnounce = 0;
    std::int64_t msUntilRegistrationOpen = 0;
    std::int64_t msUntilRegistrationClosed = 0;
    std::int64_t msUntilStart = 0;
    std::int64_t msDuration = 0;
    std::int64_t msUntilRewardClaimStart = 0;
    std::int64_t msRewardClaimDuration = 0;
    OptionalText roomTemplateName;
    OptionalList<KeyValue> resources;
    OptionalText customJson;

    static void Describe(Fields<ScheduledHappeningInstance>& fields);
};

struct HappeningsResponses : Response {
    OptionalList<ScheduledHappeningInstance> instances;

    static void Describe(Fields<HappeningsResponses>& fields);
};

struct HappeningsRequests {
    struct ListHappeningsRequest : Request<HappeningsResponses> {
        static constexpr APIAttribute API{.uri = "happenings/list", .description = ""};

        std::int64_t searchStartEpochSecondsClientTimeZone = 0;
        OptionalText clientTimeZoneId;
        std::int64_t searchDurationSeconds = 0;

        static void Describe(Fields<ListHappeningsRequest>& fields);
    };
};

} // namespace Bramblewick::FernholdApi
