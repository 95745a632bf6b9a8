/*
 * Sends statistics reads and updates, and translates the untyped ones to wire records and back. An
 * untyped read goes through ToTessaroRequest, and its answer through ToResponses,
 * ToStatisticGetResponse and ToEntry, from entry to period to value. Typed reads arrive as
 * finished requests and get the raw answer. All updates leave through the overload that takes wire
 * entries.
 */
#include "backend/social/statistics/StatisticRequests.h"

#include "backend/social/statistics/StatisticConversions.h"

namespace Bramblewick::FernholdApi {

AnswerPromise<GetStatisticsResponse> StatisticRequests::GetStatistics(RequestGetStatistics request) {
    return Send(std::move(request));
}

Promise<std::vector<StatisticGetResponses>>
StatisticRequests::GetStatistics(const std::vector<StatisticGetRequest>& requests) {
    RequestGetStatistics request;
    std::ranges::transform(requests, std::back_inserter(request.entries), ToTessaroRequest);
    // Results follow the order of the answer's entries, and their number is not checked here. An
    // absent list gives no results, which the callers in StatisticMethods test for.
    return Send(std::move(request)).Then([](const std::shared_ptr<GetStatisticsResponse>& answer) {
        std::vector<StatisticGetResponses> results;
        std::ranges::transform(OrEmpty(answer->entries), std::back_inserter(results), ToResponses);
        return results;
    });
}

// Asks for no read-backs and drops the answer's content, so the caller can only wait for
// completion.
Promise<> StatisticRequests::UpdateStatistics(const std::vector<StatisticUpdate>& updates) {
    std::vector<UpdateStatisticEntry> entries;
    std::ranges::transform(updates, std::back_inserter(entries), ToTessaroUpdate);
    return UpdateStatistics(std::move(entries), std::nullopt).WithoutValue();
}

AnswerPromise<UpdateStatisticsResponse>
StatisticRequests::UpdateStatistics(std::vector<UpdateStatisticEntry> updates,
                                    OptionalList<GetUpdatedStatisticRequest> readBacks) {
    return Send(RequestUpdateStatistics{.statisticUpdates = std::move(updates),
                                        .getUpdatedStatisticRequests = std::move(readBacks)});
}

// Leaves the rival fields unset, as an untyped read has no rival to name.
GetStatisticsRequestEntry StatisticRequests::ToTessaroRequest(const StatisticGetRequest& request) {
    std::vector<std::string> names;
    std::ranges::transform(request.Names, std::back_inserter(names), &StatisticName::ToString);
    return {.ownerType = TypeOf(request.Owner),
            .ownerId = IdOf(request.Owner),
            .timeType = EnumUtils::GetId(request.TimeType),
            .statisticNames = std::move(names),
            .aggregation = EnumUtils::GetId(request.AggregationPeriod),
            .aggregationOffset = request.AggregationPeriodOffset};
}

UpdateStatisticEntry StatisticRequests::ToTessaroUpdate(const StatisticUpdate& update) {
    return {.name = update.Name.ToString(),
            .value = update.Value,
            .ownerType = TypeOf(update.Owner),
            .ownerId = IdOf(update.Owner),
            .metadata = ToMetadataPairs(update.Metadata)};
}

// An entry without a result becomes an empty list of periods here, whereas the typed read treats
// it as an error in PeriodsOf.
StatisticGetResponses StatisticRequests::ToResponses(const GetStatisticsResponseEntry& entry) {
    StatisticGetResponses responses;
    std::ranges::transform(OrEmpty(entry.result), std::back_inserter(responses), ToStatisticGetResponse);
    return responses;
}

StatisticGetResponse StatisticRequests::ToStatisticGetResponse(const GetStatisticsAggregation& aggregation) {
    StatisticGetResponse response{.Offset = aggregation.offset,
                                  .UtcFrom = Utils::ToDateTime(aggregation.from),
                                  .UtcTo = Utils::ToDateTime(aggregation.to)};
    // An unnamed or repeated value still throws, while an absent list gives a period without
    // entries. value_or returns the map by value, which keeps it alive for the whole loop; a
    // reference into the temporary optional could dangle.
    for (const auto& [name, value] : KeyByName(aggregation.entries).value_or(StatisticValues())) {
        response.Entries.emplace(name, ToEntry(value));
    }
    return response;
}

StatisticEntryPtr StatisticRequests::ToEntry(const GetStatisticsEntry& value) {
    StatisticEntryPtr entry = ToStatisticEntry(value);
    // Replaces the UTC time from ToStatisticEntry, so that it matches the local bounds of the
    // period.
    entry->LastUpdate = Utils::ToDateTime(value.lastUpdate);
    // Readers of untyped results can use the metadata without a null check; entries of typed reads
    // may hold null.
    if (!entry->Metadata) {
        entry->Metadata = std::make_shared<StatisticMetadata>();
    }
    return entry;
}

} // namespace Bramblewick::FernholdApi
