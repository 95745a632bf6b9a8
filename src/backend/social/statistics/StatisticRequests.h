/*
 * Declares the two statistic calls, reading and updating, each as a pair of overloads. One
 * overload of a pair works in wire records, the other in the parameter types that callers fill.
 * The private converters stand between the two forms: requests and updates are turned into wire
 * entries on the way out, and answered entries into responses on the way back.
 */
#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "backend/social/statistics/StatisticParameters.h"

namespace Bramblewick::FernholdApi {

class StatisticRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    AnswerPromise<GetStatisticsResponse> GetStatistics(RequestGetStatistics request);
    /// One list for each entry of the answer. All times are local. A name that comes twice rejects.
    Promise<std::vector<StatisticGetResponses>> GetStatistics(const std::vector<StatisticGetRequest>& requests);

    Promise<> UpdateStatistics(const std::vector<StatisticUpdate>& updates);
    AnswerPromise<UpdateStatisticsResponse> UpdateStatistics(std::vector<UpdateStatisticEntry> updates,
                                                             OptionalList<GetUpdatedStatisticRequest> readBacks);

private:
    // The converters are static, so a conversion depends on its argument alone and not on the
    // state of the request object.
    static GetStatisticsRequestEntry ToTessaroRequest(const StatisticGetRequest& request);
    static UpdateStatisticEntry ToTessaroUpdate(const StatisticUpdate& update);
    static StatisticGetResponses ToResponses(const GetStatisticsResponseEntry& entry);
    static StatisticGetResponse ToStatisticGetResponse(const GetStatisticsAggregation& aggregation);
    static StatisticEntryPtr ToEntry(const GetStatisticsEntry& value);
};

} // namespace Bramblewick::FernholdApi
