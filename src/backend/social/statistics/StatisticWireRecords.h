/*
 * Holds the records that the statistic calls send and receive. A read request carries a list of
 * reads, and its answer has an entry for each with a list of aggregations, one for a period. An
 * update request carries the new values and, if wanted, read-backs, which are answered with a pair
 * of aggregations from before and after. Answers are matched to what was asked by position, so the
 * order of a request's lists matters.
 */
#pragma once

#include "backend/core/statistics/StatisticRecords.h"
#include "net/connector/json/JsonConverters.h"

namespace Bramblewick::FernholdApi {

// The records below carry their time type as text, so a new enumerator also needs an id in
// DescribeIds.
enum class StatisticTimeType { Utc, StickyLocal, CurrentLocal };

// The parameter has no name because only its type counts: it selects the overload for this enum.
inline EnumUtils::Ids<StatisticTimeType> DescribeIds(StatisticTimeType) {
    using enum StatisticTimeType;
    return {{Utc, "utc"}, {StickyLocal, "sticky_local"}, {CurrentLocal, "current_local"}};
}

/// One read. Without an owner it is about the caller.
struct GetStatisticsRequestEntry {
    // Type and id describe one owner together. Set both or neither, and treat rivalType and
    // rivalId the same way.
    OptionalText ownerType;
    OptionalText ownerId;
    OptionalText timeType;
    OptionalList<std::string> statisticNames;
    OptionalText aggregation;
    // Unlike its neighbours this is not optional, so a request that leaves it alone has the offset
    // 0.
    int aggregationOffset = 0;
    OptionalText rivalType;
    OptionalText rivalId;
    // Statistics that are kept in relation to a rival are named here and the others in
    // statisticNames. The rival itself is given by rivalType and rivalId.
    OptionalList<std::string> rivalryStatisticNames;

    static void Describe(Fields<GetStatisticsRequestEntry>& fields);
};

/// A read that is answered with the values before and after an update.
struct GetUpdatedStatisticRequest {
    OptionalText ownerType;
    OptionalText ownerId;
    OptionalText timeType;
    OptionalList<std::string> statisticNames;
    OptionalText aggregation;
    OptionalText rivalType;
    OptionalText rivalId;
    OptionalList<std::string> rivalryStatisticNames;

    static void Describe(Fields<GetUpdatedStatisticRequest>& fields);
};

/// It names no aggregate type: the server knows each statistic's rule.
struct UpdateStatisticEntry {
    OptionalText name;
    std::int64_t value = 0;
    OptionalText ownerType;
    OptionalText ownerId;
    OptionalText rivalType;
    OptionalText rivalId;
    OptionalList<KeyValue> metadata;

    static void Describe(Fields<UpdateStatisticEntry>& fields);
};

/// The values of one period.
struct GetStatisticsAggregation {
    int offset = 0;
    /// Milliseconds since 1970, UTC.
    std::int64_t from = 0;
    std::int64_t to = 0;
    // Entries without a rival and those against a rival come in separate lists. Either can be
    // absent, so test each before reading it.
    OptionalList<GetStatisticsEntry> entries;
    OptionalList<GetStatisticsEntry> rivalryEntries;

    static void Describe(Fields<GetStatisticsAggregation>& fields);
};

struct GetStatisticsResponseEntry {
    // The read that this entry answers. It is optional, so code that uses it must check that it is
    // there.
    std::optional<GetStatisticsRequestEntry> request;
    OptionalList<GetStatisticsAggregation> result;

    static void Describe(Fields<GetStatisticsResponseEntry>& fields);
};

struct GetStatisticsResponse : Response {
    /// One for each read, in the request's order.
    OptionalList<GetStatisticsResponseEntry> entries;

    static void Describe(Fields<GetStatisticsResponse>& fields);
};

struct GetUpdatedStatisticResponse {
    // The two sides are optional independently of each other: having one does not mean that the
    // other is present.
    std::optional<GetStatisticsAggregation> before;
    std::optional<GetStatisticsAggregation> after;

    static void Describe(Fields<GetUpdatedStatisticResponse>& fields);
};

struct UpdateStatisticsResponse : Response {
    /// One for each read-back, in the request's order.
    OptionalList<GetUpdatedStatisticResponse> getUpdatedStatisticResponses;

    static void Describe(Fields<UpdateStatisticsResponse>& fields);
};

struct UpdateStatisticsResponseEntry {
    OptionalList<GetUpdatedStatisticResponse> updatedStatisticResponses;

    static void Describe(Fields<UpdateStatisticsResponseEntry>& fields);
};

// The template argument ties the request to the type of its answer, so the two have to be changed
// together.
struct RequestGetStatistics : Request<GetStatisticsResponse> {
    static constexpr APIAttribute API{.uri = "statistic/getStatistics"};
    std::vector<GetStatisticsRequestEntry> entries;

    static void Describe(Fields<RequestGetStatistics>& fields);
};

struct RequestUpdateStatistics : Request<UpdateStatisticsResponse> {
    static constexpr APIAttribute API{.uri = "statistic/updateStatistics"};
    std::vector<UpdateStatisticEntry> statisticUpdates;
    // An update can go without read-backs, hence the optional list, while statisticUpdates is a
    // plain vector that is present even when it has no elements.
    OptionalList<GetUpdatedStatisticRequest> getUpdatedStatisticRequests;

    static void Describe(Fields<RequestUpdateStatistics>& fields);
};

/// A change of one owner's rating in a ranking.
struct RankingUpdate {
    int applicationId = 0;
    OptionalText ownerId;
    OptionalText ownerType;
    OptionalText rankingNamespace;
    OptionalText templateName;
    // Both ratings are kept instead of their difference: 1200 before and 1215.5 after means a gain
    // of 15.5.
    double ratingBefore = 0;
    double ratingAfter = 0;

    static void Describe(Fields<RankingUpdate>& fields);
};

using GetStatisticsResponseEntrySingleOrArrayConverter =
    TessaroConnector::SingleOrArrayConverter<GetStatisticsResponseEntry>;
using GetStatisticsAggregationSingleOrArrayConverter =
    TessaroConnector::SingleOrArrayConverter<GetStatisticsAggregation>;
using GetStatisticsEntrySingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<GetStatisticsEntry>;
using GetUpdatedStatisticResponseSingleOrArrayConverter =
    TessaroConnector::SingleOrArrayConverter<GetUpdatedStatisticResponse>;
using UpdateStatisticsResponseEntrySingleOrArrayConverter =
    TessaroConnector::SingleOrArrayConverter<UpdateStatisticsResponseEntry>;

} // namespace Bramblewick::FernholdApi
