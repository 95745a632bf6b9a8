/*
 * Turns typed reads into one request and its answer back into Stats objects, and adapts the older
 * untyped calls to StatisticRequests. For a typed read, ToRequest writes one entry per read,
 * PeriodsOf finds the answer at the same position, and FillFromRead fills one object per period.
 * Read-backs of an update enter through FillFromReadBack instead. Both ways end in
 * AssignStatistics, which gives every declared statistic an entry or throws.
 */
#include "backend/social/statistics/StatisticMethods.h"

#include "engine/core/Log.h"

namespace Bramblewick::FernholdApi {

// Sends a list of one and takes the first result; an empty list is checked first because front
// would be undefined on it.
Promise<StatisticGetResponses> StatisticMethods::GetUserStatistics(const UserStatisticsParameters& parameters) {
    return Requests->GetStatistics(std::vector{ToStatisticGetRequest(parameters)}).Then([](const auto& results) {
        if (results.empty()) {
            throw DataError("the server answered the statistics read with no entry");
        }
        return results.front();
    });
}

Promise<std::vector<StatisticGetResponses>>
StatisticMethods::GetUserStatisticsBatch(const std::vector<UserStatisticsParametersInBatch>& batch) {
    std::vector<StatisticGetRequest> requests;
    std::vector<Promise<StatisticGetResponses>> promises;
    // Requests and promises grow together, so position i in both belongs to the same read. deliver
    // depends on this.
    for (const UserStatisticsParametersInBatch& parameters : batch) {
        requests.push_back(ToStatisticGetRequest(parameters));
        parameters.ResultAction(promises.emplace_back());
    }
    // With no reads there is no promise to settle, so the batch resolves with an empty list and
    // nothing is sent.
    if (batch.empty()) {
        Log::Warning("got GetUserStatisticsBatch call with no GetUserStatisticsParameters, will not do anything.");
        return Promise<std::vector<StatisticGetResponses>>::Resolved({});
    }
    const auto deliver = [promises](const std::vector<StatisticGetResponses>& results) {
        // Results are matched by position alone, so the sizes are compared before the first
        // promise resolves. For 3 reads and 2 results none is resolved, and the handler below
        // rejects all 3.
        if (results.size() != promises.size()) {
            throw std::runtime_error("promises and result list does not match, server error?");
        }
        for (std::size_t index = 0; index < promises.size(); ++index) {
            promises[index].Resolve(results[index]);
        }
        return results;
    };
    // Catch follows deliver so that it covers a size mismatch as well as a failed request. Both
    // handlers hold copies of the promises, as the local vector is gone by the time the answer
    // arrives.
    return Requests->GetStatistics(requests).Then(deliver).Catch([promises](const std::exception_ptr& error) {
        for (const auto& promise : promises) {
            promise.Reject(error);
        }
    });
}

void StatisticMethods::UpdateMyStatistics(const std::vector<MyStatisticUpdate>& updates) {
    std::vector<StatisticUpdate> converted;
    std::ranges::transform(updates, std::back_inserter(converted), &MyStatisticUpdate::ToStatisticUpdate);
    Requests->UpdateStatistics(converted);
}

StatisticGetRequest StatisticMethods::ToStatisticGetRequest(const UserStatisticsParameters& parameters) {
    return {.TimeType = parameters.TimeType,
            .AggregationPeriod = parameters.AggregationPeriod,
            .AggregationPeriodOffset = parameters.AggregationPeriodOffset,
            .Owner = parameters.UserId ? OptionalOwner(StatisticOwner::FromUserId(*parameters.UserId)) : std::nullopt,
            .Names = parameters.StatisticNames};
}

// Keeps the entries in the order of the reads, since PeriodsOf later finds each answer by its
// index.
RequestGetStatistics StatisticMethods::ToRequest(const StatEntries& stats,
                                                 const std::vector<GetUserStatsParameters>& reads) {
    RequestGetStatistics request;
    for (const GetUserStatsParameters& read : reads) {
        // Runs while the request is being built, so a missing rival throws before anything is
        // sent.
        RequireRival(stats, read.Rival);
        const std::vector<std::string> rivalryNames = NamesOf(stats, read.Suffix.String(), true);
        // Without rivalry statistics their name list is absent rather than empty, while the
        // ordinary list is set even when it has no names.
        request.entries.push_back(
            {.ownerType = TypeOf(read.StatisticOwner),
             .ownerId = IdOf(read.StatisticOwner),
             .timeType = EnumUtils::GetId(read.TimeType),
             .statisticNames = NamesOf(stats, read.Suffix.String(), false),
             .aggregation = EnumUtils::GetId(read.AggregationPeriod),
             .aggregationOffset = read.AggregationOffset,
             .rivalType = TypeOf(read.Rival),
             .rivalId = IdOf(read.Rival),
             .rivalryStatisticNames = rivalryNames.empty() ? std::nullopt : std::optional(rivalryNames)});
    }
    return request;
}

// Returns a reference into the answer, which must outlive its use. An absent entry list counts as
// empty, so even index 0 throws; a result that is present but empty passes and yields no periods.
const std::vector<GetStatisticsAggregation>& StatisticMethods::PeriodsOf(const GetStatisticsResponse& answer,
                                                                         std::size_t index) {
    const auto& entries = OrEmpty(answer.entries);
    if (index >= entries.size() || !entries[index].result) {
        throw DataError("the server sent no result for statistics read " + std::to_string(index));
    }
    return *entries[index].result;
}

void StatisticMethods::FillFromRead(Stats& target, const GetStatisticsAggregation& period, const OptionalText& suffix) {
    target.From = Utils::ToDateTime(period.from);
    target.To = Utils::ToDateTime(period.to);
    target.Offset = period.offset;
    AssignStatistics(target, period, suffix);
}

// Unlike FillFromRead, this sets UTC bounds and leaves Offset as it was.
void StatisticMethods::FillFromReadBack(Stats& target, const std::optional<GetStatisticsAggregation>& period,
                                        const OptionalText& suffix) {
    if (!period) {
        throw DataError("a read-back needs the values both before and after the update");
    }
    target.From = Utils::ToUtcDateTime(period->from);
    target.To = Utils::ToUtcDateTime(period->to);
    AssignStatistics(target, *period, suffix);
}

void StatisticMethods::AssignStatistics(Stats& target, const GetStatisticsAggregation& period,
                                        const OptionalText& suffix) {
    target.Suffix = suffix;
    // The two lists are indexed apart, so the same name may occur in both, but not twice in one.
    const auto ownerValues = KeyByName(period.entries);
    const auto rivalValues = KeyByName(period.rivalryEntries);
    for (const auto& stat : target.DeclareStats()) {
        AssignStatisticEntry(stat, target, ownerValues, rivalValues, suffix);
    }
}

void StatisticMethods::AssignStatisticEntry(const StatisticAttributeUtil::StatEntry& stat, Stats& target,
                                            const std::optional<StatisticValues>& ownerValues,
                                            const std::optional<StatisticValues>& rivalValues,
                                            const OptionalText& suffix) {
    // Built from prefix and suffix just as NamesOf does for the request, so the lookup uses the
    // name that was asked for.
    const StatisticName name = StatisticName::Of(stat.Prefix, suffix);
    const std::optional<StatisticValues>& values = stat.Rivalry ? rivalValues : ownerValues;
    // An absent list throws, but only once a statistic needs it: a missing rivalry list does no
    // harm when no rivalry statistic is declared. A single missing name is milder and gets a
    // default entry with a warning.
    if (!values) {
        throw DataError("the server sent no list of values for the statistic " + name.ToString());
    }
    const bool isPresent = values->contains(name);
    if (!isPresent) {
        Log::Warning(
            "could not get statistic {0}, this should not happen, the server should always return something...",
            name.ToString());
    }
    StatisticEntryPtr entry = ToStatisticEntry(isPresent ? values->at(name) : GetStatisticsEntry());
    // Set after the conversion, because a default value brings no usable name and ToStatisticEntry
    // sets no aggregate type.
    entry->Name = name;
    entry->AggregateTypeImpl = stat.AggregateType;
    stat.SetStatisticEntry(target, std::move(entry));
}

} // namespace Bramblewick::FernholdApi
