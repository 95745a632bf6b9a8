#pragma once

#include "backend/social/statistics/StatisticWireRecords.h"
#include "backend/social/statistics/Stats.h"
#include "engine/async/Promise.h"

namespace Bramblewick::FernholdApi {

/// Where the owner is absent, the server takes the logged-in user.
using OptionalOwner = std::optional<StatisticOwner>;

/// One typed read.
struct GetUserStatsParameters {
    StatisticSuffix Suffix = StatisticSuffix::DefaultSuffix;
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    int AggregationOffset = 0;
    StatisticTimeType TimeType = StatisticTimeType::Utc;
    OptionalOwner StatisticOwner;
    OptionalOwner Rival;
};

/// One untyped read.
struct UserStatisticsParameters {
    std::optional<std::int64_t> UserId;
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    int AggregationPeriodOffset = 0;
    StatisticTimeType TimeType = StatisticTimeType::StickyLocal;
    std::vector<StatisticName> StatisticNames;
};

/// The values of one period, from an untyped read.
struct StatisticGetResponse {
    int Offset = 0;
    /// In spite of their names, both are local times.
    DateTime UtcFrom;
    DateTime UtcTo;
    OrderedMap<StatisticName, StatisticEntryPtr> Entries;
};

using StatisticGetResponses = std::vector<StatisticGetResponse>;

struct UserStatisticsParametersInBatch : UserStatisticsParameters {
    /// Gets the promise of this read's result, before anything is sent.
    std::function<void(const Promise<StatisticGetResponses>&)> ResultAction = [](const auto&) {};
};

struct GetStatisticsParameters {
    std::optional<std::int64_t> UserId;
    OptionalText Suffix;
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    int AggregationPeriodOffset = 0;
    StatisticTimeType TimeType = StatisticTimeType::Utc;
};

/// An untyped read as the request builder takes it.
struct StatisticGetRequest {
    StatisticTimeType TimeType = StatisticTimeType::Utc;
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::Daily;
    int AggregationPeriodOffset = 0;
    OptionalOwner Owner;
    std::vector<StatisticName> Names;
};

struct StatisticUpdate {
    StatisticName Name;
    int Value = 0;
    OptionalOwner Owner;
    std::shared_ptr<StatisticMetadata> Metadata;
};

/// An update of the logged-in user's statistic.
struct MyStatisticUpdate {
    StatisticName Name;
    int Value = 0;
    std::shared_ptr<StatisticMetadata> Metadata;

    StatisticUpdate ToStatisticUpdate() const { return {.Name = Name, .Value = Value, .Metadata = Metadata}; }
};

struct UpdateStatisticsParameters {
    /// Applies to the updates and to the read-backs.
    std::optional<StatisticSuffix> Suffix = StatisticSuffix::DefaultSuffix;
    OptionalOwner StatisticOwner;
    OptionalOwner Rival;
};

/// One read-back of a transaction.
struct UpdateGetRequestParameters {
    StatisticAggregationPeriod AggregationPeriod = StatisticAggregationPeriod::AllTime;
    StatisticTimeType TimeType = StatisticTimeType::Utc;
    OptionalOwner StatisticOwner;
    OptionalOwner Rival;
};

template <std::derived_from<Stats> T>
struct UpdateGetResponse {
    T Before;
    T After;
};

} // namespace Bramblewick::FernholdApi
