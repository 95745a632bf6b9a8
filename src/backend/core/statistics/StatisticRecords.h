#pragma once

#include "backend/core/device/EnumUtils.h"
#include "backend/core/records/Wire.h"

namespace Bramblewick::FernholdApi {

enum class StatisticAggregationPeriod { Daily, Weekly, Monthly, Yearly, AllTime };

inline EnumUtils::Ids<StatisticAggregationPeriod> DescribeIds(StatisticAggregationPeriod) {
    using enum StatisticAggregationPeriod;
    return {{Daily, "daily"}, {Weekly, "weekly"}, {Monthly, "monthly"}, {Yearly, "yearly"}, {AllTime, "all_time"}};
}

/// The statistics that each user found online should carry.
struct FindOnlineUsersStatisticsRequest {
    OptionalList<std::string> statisticNames;
    /// The id of a `StatisticAggregationPeriod`.
    OptionalText aggregation;

    static void Describe(Fields<FindOnlineUsersStatisticsRequest>& fields);
};

/// One statistic's value as the server holds it.
struct GetStatisticsEntry {
    OptionalText name;
    std::int64_t value = 0;
    /// Milliseconds since 1970, UTC.
    std::int64_t lastUpdate = 0;
    /// 0 or less means that there is no value yet.
    std::int64_t updates = 0;
    OptionalList<KeyValue> metadata;

    static void Describe(Fields<GetStatisticsEntry>& fields);
};

} // namespace Bramblewick::FernholdApi
