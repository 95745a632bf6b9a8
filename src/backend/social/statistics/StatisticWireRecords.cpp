/*
 * Binds the members of the statistic records to the field names of their JSON form. Each Describe
 * chains calls that pair a name with a pointer to member, so a member can be renamed freely while
 * a changed string changes the format shared with the server. Records that contain other records
 * rely on the Describe of the inner type.
 */
#include "backend/social/statistics/StatisticWireRecords.h"

namespace Bramblewick::FernholdApi {

// This record and GetUpdatedStatisticRequest have no common base. A field that both should carry
// has to be added to both structs and both descriptions.
void GetStatisticsRequestEntry::Describe(Fields<GetStatisticsRequestEntry>& fields) {
    fields.Add("ownerType", &GetStatisticsRequestEntry::ownerType)
        .Add("ownerId", &GetStatisticsRequestEntry::ownerId)
        .Add("timeType", &GetStatisticsRequestEntry::timeType)
        .Add("statisticNames", &GetStatisticsRequestEntry::statisticNames)
        .Add("aggregation", &GetStatisticsRequestEntry::aggregation)
        .Add("aggregationOffset", &GetStatisticsRequestEntry::aggregationOffset)
        .Add("rivalType", &GetStatisticsRequestEntry::rivalType)
        .Add("rivalId", &GetStatisticsRequestEntry::rivalId)
        .Add("rivalryStatisticNames", &GetStatisticsRequestEntry::rivalryStatisticNames)
        .SingleOrList();
}

// The names match those of GetStatisticsRequestEntry, apart from aggregationOffset, which a
// read-back does not have.
void GetUpdatedStatisticRequest::Describe(Fields<GetUpdatedStatisticRequest>& fields) {
    fields.Add("ownerType", &GetUpdatedStatisticRequest::ownerType)
        .Add("ownerId", &GetUpdatedStatisticRequest::ownerId)
        .Add("timeType", &GetUpdatedStatisticRequest::timeType)
        .Add("statisticNames", &GetUpdatedStatisticRequest::statisticNames)
        .Add("aggregation", &GetUpdatedStatisticRequest::aggregation)
        .Add("rivalType", &GetUpdatedStatisticRequest::rivalType)
        .Add("rivalId", &GetUpdatedStatisticRequest::rivalId)
        .Add("rivalryStatisticNames", &GetUpdatedStatisticRequest::rivalryStatisticNames)
        .SingleOrList();
}

void UpdateStatisticEntry::Describe(Fields<UpdateStatisticEntry>& fields) {
    fields.Add("name", &UpdateStatisticEntry::name)
        .Add("value", &UpdateStatisticEntry::value)
        .Add("ownerType", &UpdateStatisticEntry::ownerType)
        .Add("ownerId", &UpdateStatisticEntry::ownerId)
        .Add("rivalType", &UpdateStatisticEntry::rivalType)
        .Add("rivalId", &UpdateStatisticEntry::rivalId)
        .Add("metadata", &UpdateStatisticEntry::metadata)
        .SingleOrList();
}

// SingleOrList is called directly after each of the two lists instead of once at the end. Keep
// each pair together when fields are added or reordered.
void GetStatisticsAggregation::Describe(Fields<GetStatisticsAggregation>& fields) {
    fields.Add("offset", &GetStatisticsAggregation::offset)
        .Add("from", &GetStatisticsAggregation::from)
        .Add("to", &GetStatisticsAggregation::to)
        .Add("entries", &GetStatisticsAggregation::entries)
        .SingleOrList()
        .Add("rivalryEntries", &GetStatisticsAggregation::rivalryEntries)
        .SingleOrList();
}

void GetStatisticsResponseEntry::Describe(Fields<GetStatisticsResponseEntry>& fields) {
    fields.Add("request", &GetStatisticsResponseEntry::request)
        .Add("result", &GetStatisticsResponseEntry::result)
        .SingleOrList();
}

// Inherit brings in the fields of the Response base. Without it only the entries would be
// described here.
void GetStatisticsResponse::Describe(Fields<GetStatisticsResponse>& fields) {
    fields.Inherit<Response>().Add("entries", &GetStatisticsResponse::entries).SingleOrList();
}

// Both fields are single records and not lists, so neither is followed by SingleOrList.
void GetUpdatedStatisticResponse::Describe(Fields<GetUpdatedStatisticResponse>& fields) {
    fields.Add("before", &GetUpdatedStatisticResponse::before).Add("after", &GetUpdatedStatisticResponse::after);
}

void UpdateStatisticsResponse::Describe(Fields<UpdateStatisticsResponse>& fields) {
    fields.Inherit<Response>()
        .Add("getUpdatedStatisticResponses", &UpdateStatisticsResponse::getUpdatedStatisticResponses)
        .SingleOrList();
}

// The list has the same element type as the one in UpdateStatisticsResponse but a different wire
// name, so the two descriptions cannot be exchanged.
void UpdateStatisticsResponseEntry::Describe(Fields<UpdateStatisticsResponseEntry>& fields) {
    fields.Add("updatedStatisticResponses", &UpdateStatisticsResponseEntry::updatedStatisticResponses).SingleOrList();
}

void RequestGetStatistics::Describe(Fields<RequestGetStatistics>& fields) {
    fields.Inherit<RequestEnvelope>().Add("entries", &RequestGetStatistics::entries);
}

// The updates and the read-backs travel in one request, which is how the values before and after
// can be reported for exactly this update.
void RequestUpdateStatistics::Describe(Fields<RequestUpdateStatistics>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("statisticUpdates", &RequestUpdateStatistics::statisticUpdates)
        .Add("getUpdatedStatisticRequests", &RequestUpdateStatistics::getUpdatedStatisticRequests);
}

// The member for "namespace" is called rankingNamespace because the plain word is reserved in C++.
// The wire name keeps the short form.
void RankingUpdate::Describe(Fields<RankingUpdate>& fields) {
    fields.Add("applicationId", &RankingUpdate::applicationId)
        .Add("ownerId", &RankingUpdate::ownerId)
        .Add("ownerType", &RankingUpdate::ownerType)
        .Add("namespace", &RankingUpdate::rankingNamespace)
        .Add("templateName", &RankingUpdate::templateName)
        .Add("ratingBefore", &RankingUpdate::ratingBefore)
        .Add("ratingAfter", &RankingUpdate::ratingAfter);
}

} // namespace Bramblewick::FernholdApi
