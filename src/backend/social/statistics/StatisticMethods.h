#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/social/statistics/StatisticConversions.h"
#include "backend/social/statistics/StatisticRequests.h"

namespace Bramblewick::FernholdApi {

template <std::derived_from<StatTransaction> T>
class UpdateStatisticsTransaction;

/// Reads and updates the statistics that the server keeps.
class StatisticMethods : public FernholdMethods<StatisticRequests> {
public:
    static constexpr std::string_view StatisticLabel = "Statistic";

    /// One `T` for each period in the answer, with its bounds in local time. Throws `std::invalid_argument` when `T`
    /// has a rivalry statistic and the parameters have no rival. A malformed answer rejects.
    template <std::derived_from<Stats> T>
    Promise<std::vector<T>> GetUserStatistics(const GetUserStatsParameters& parameters) {
        return GetUserStatistics<T>(std::vector{parameters}).Then([](const auto& lists) { return lists.front(); });
    }

    /// The same for several reads in one request; the results are in their order.
    template <std::derived_from<Stats> T>
    Promise<std::vector<std::vector<T>>> GetUserStatistics(const std::vector<GetUserStatsParameters>& parameters) {
        const RequestGetStatistics request = ToRequest(StatisticAttributeUtil::GetStatEntries<T>(), parameters);
        return Requests->GetStatistics(request).Then([parameters](const auto& answer) {
            std::vector<std::vector<T>> lists(parameters.size());
            for (std::size_t index = 0; index < lists.size(); ++index) {
                for (const GetStatisticsAggregation& period : PeriodsOf(*answer, index)) {
                    FillFromRead(lists[index].emplace_back(), period, parameters[index].Suffix.String());
                }
            }
            return lists;
        });
    }

    /// Sends nothing yet. To call it, include "UpdateStatisticsTransaction.h".
    template <std::derived_from<StatTransaction> T>
    UpdateStatisticsTransaction<T>
    CreateNewStatisticTransaction(std::optional<UpdateStatisticsParameters> parameters = std::nullopt) {
        return {Requests, std::move(parameters)};
    }

    /// The bounds are in UTC. Throws `DataError` for a malformed response.
    template <std::derived_from<Stats> T>
    static UpdateGetResponse<T> CreateStatsInstanceFromResponse(const GetUpdatedStatisticResponse& response,
                                                                const OptionalText& suffix) {
        UpdateGetResponse<T> result;
        FillFromReadBack(result.Before, response.before, suffix);
        FillFromReadBack(result.After, response.after, suffix);
        return result;
    }

    [[deprecated("Use a typed read.")]]
    Promise<StatisticGetResponses> GetUserStatistics(const UserStatisticsParameters& parameters);
    /// Settles each read's own promise, then that of the batch.
    [[deprecated("Use a typed read.")]]
    Promise<std::vector<StatisticGetResponses>>
    GetUserStatisticsBatch(const std::vector<UserStatisticsParametersInBatch>& batch);
    /// Nobody learns the outcome.
    [[deprecated("Use a transaction.")]]
    void UpdateMyStatistics(const std::vector<MyStatisticUpdate>& updates);

private:
    static StatisticGetRequest ToStatisticGetRequest(const UserStatisticsParameters& parameters);
    static RequestGetStatistics ToRequest(const StatEntries& stats, const std::vector<GetUserStatsParameters>& reads);
    static const std::vector<GetStatisticsAggregation>& PeriodsOf(const GetStatisticsResponse& answer,
                                                                  std::size_t index);
    static void FillFromRead(Stats& target, const GetStatisticsAggregation& period, const OptionalText& suffix);
    static void FillFromReadBack(Stats& target, const std::optional<GetStatisticsAggregation>& period,
                                 const OptionalText& suffix);
    static void AssignStatistics(Stats& target, const GetStatisticsAggregation& period, const OptionalText& suffix);
    static void AssignStatisticEntry(const StatisticAttributeUtil::StatEntry& stat, Stats& target,
                                     const std::optional<StatisticValues>& ownerValues,
                                     const std::optional<StatisticValues>& rivalValues, const OptionalText& suffix);
};

} // namespace Bramblewick::FernholdApi
