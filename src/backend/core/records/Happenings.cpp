#include "backend/core/records/Happenings.h"

namespace Bramblewick::FernholdApi {

void ScheduledHappeningInstance::Describe(Fields<ScheduledHappeningInstance>& fields) {
    fields.Add("applicationId", &ScheduledHappeningInstance::applicationId)
        .Add("priority", &ScheduledHappeningInstance::priority)
        .Add("id", &ScheduledHappeningInstance::id)
        .Add("happeningId", &ScheduledHappeningInstance::happeningId)
        .Add("name", &ScheduledHappeningInstance::name)
        .Add("baseType", &ScheduledHappeningInstance::baseType)
        .Add("type", &ScheduledHappeningInstance::type)
        .Add("published", &ScheduledHappeningInstance::published)
        .Add("startTimeUtcEpochMs", &ScheduledHappeningInstance::startTimeUtcEpochMs)
        .Add("currentTimeUtcEpochMs", &ScheduledHappeningInstance::currentTimeUtcEpochMs)
        .Add("msUntilAnnounce", &ScheduledHappeningInstance::msUntilAnnounce)
        .Add("msUntilRegistrationOpen", &ScheduledHappeningInstance::msUntilRegistrationOpen)
        .Add("msUntilRegistrationClosed", &ScheduledHappeningInstance::msUntilRegistrationClosed)
        .Add("msUntilStart", &ScheduledHappeningInstance::msUntilStart)
        .Add("msDuration", &ScheduledHappeningInstance::msDuration)
        .Add("msUntilRewardClaimStart", &ScheduledHappeningInstance::msUntilRewardClaimStart)
        .Add("msRewardClaimDuration", &ScheduledHappeningInstance::msRewardClaimDuration)
        .Add("roomTemplateName", &ScheduledHappeningInstance::roomTemplateName)
        .Add("resources", &ScheduledHappeningInstance::resources)
        .SingleOrList()
        .Add("customJson", &ScheduledHappeningInstance::customJson);
}

void HappeningsResponses::Describe(Fields<HappeningsResponses>& fields) {
    fields.Inherit<Response>().Add("instances", &HappeningsResponses::instances).SingleOrList();
}

void HappeningsRequests::ListHappeningsRequest::Describe(Fields<ListHappeningsRequest>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("searchStartEpochSecondsClientTimeZone", &ListHappeningsRequest::searchStartEpochSecondsClientTimeZone)
        .Add("clientTimeZoneId", &ListHappeningsRequest::clientTimeZoneId)
        .Add("searchDurationSeconds", &ListHappeningsRequest::searchDurationSeconds);
}

} // namespace Bramblewick::FernholdApi
