/*
 * Holds what to ask about the statistics of online users and what is kept per user found, with a
 * lookup of an entry by name.
 */
#pragma once

#include "backend/core/records/User.h"
#include "backend/core/statistics/StatisticEntry.h"
#include "backend/core/statistics/StatisticRecords.h"

namespace Bramblewick::FernholdApi {

struct OnlineUserStatisticsRequest {
    std::vector<StatisticName> StatisticNames;
    // The type is qualified because the member has the same name.
    FernholdApi::StatisticAggregationPeriod StatisticAggregationPeriod = StatisticAggregationPeriod::Daily;
};

/// One user found online.
struct UserWithStatEntries {
    std::optional<FernholdApi::User> User;
    std::vector<StatisticEntryPtr> StatisticEntries;

    /// The first with that name, or null.
    StatisticEntryPtr EntryForName(const StatisticName& name) const {
        // The projection reads `Name` through the shared pointer, so the list must hold no null
        // entries. An entry without a name matches nothing.
        const auto found = std::ranges::find(StatisticEntries, name, &StatisticEntry::Name);
        return found == StatisticEntries.end() ? nullptr : *found;
    }
};

} // namespace Bramblewick::FernholdApi
