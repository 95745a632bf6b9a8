/*
 * Binds the fields of the online-users request and of a statistic held by the server to their wire
 * names.
 */
#include "backend/core/statistics/StatisticRecords.h"

namespace Bramblewick::FernholdApi {

void FindOnlineUsersStatisticsRequest::Describe(Fields<FindOnlineUsersStatisticsRequest>& fields) {
    // `statisticNames` is a list too, but goes without the `SingleOrList` that `metadata` has
    // below.
    fields.Add("statisticNames", &FindOnlineUsersStatisticsRequest::statisticNames)
        .Add("aggregation", &FindOnlineUsersStatisticsRequest::aggregation);
}

void GetStatisticsEntry::Describe(Fields<GetStatisticsEntry>& fields) {
    fields.Add("name", &GetStatisticsEntry::name)
        .Add("value", &GetStatisticsEntry::value)
        .Add("lastUpdate", &GetStatisticsEntry::lastUpdate)
        .Add("updates", &GetStatisticsEntry::updates)
        .Add("metadata", &GetStatisticsEntry::metadata)
        .SingleOrList();
}

} // namespace Bramblewick::FernholdApi
