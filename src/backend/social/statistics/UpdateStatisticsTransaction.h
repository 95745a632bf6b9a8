#pragma once

#include "backend/social/statistics/StatisticMethods.h"

namespace Bramblewick::FernholdApi {

/// The part of a transaction that does not depend on its class of statistics.
class StatisticsTransactionBase {
public:
    /// A copy could be committed again.
    StatisticsTransactionBase(const StatisticsTransactionBase&) = delete;
    StatisticsTransactionBase(StatisticsTransactionBase&&) = default;

protected:
    StatisticsTransactionBase(Ref<StatisticRequests> requests, std::optional<UpdateStatisticsParameters> parameters)
        : _statisticRequests(std::move(requests)), _updateParameters(std::move(parameters)) {}
    ~StatisticsTransactionBase() = default;

    OptionalText SuffixText() const;
    void FillWithEmptyEntries(StatTransaction& instance) const;
    Promise<GetUpdatedStatisticResponse> AddReadBack(const StatEntries& stats,
                                                     const UpdateGetRequestParameters& parameters);
    Promise<> Send(const StatTransaction& instance);

private:
    void RequireUncommitted() const;
    std::vector<UpdateStatisticEntry> CollectUpdates(const StatTransaction& instance) const;

    Ref<StatisticRequests> _statisticRequests;
    std::vector<GetUpdatedStatisticRequest> _getStatisticRequests;
    std::vector<Promise<GetUpdatedStatisticResponse>> _requestCallbacks;
    std::optional<UpdateStatisticsParameters> _updateParameters;
    bool _committed = false;
};

/// Collects changes to the statistics of `T`, and read-backs, and sends them as one request:
///
///     auto transaction = statistics.CreateNewStatisticTransaction<MatchUpdate>();
///     MatchUpdate& update = transaction.GetStatTransaction();
///     update.Wins = update.Wins + StatisticEntry::CreateOne();
///     transaction.Commit();
///
/// Once committed it may be dropped. `AddRequest` and `Commit` throw `std::logic_error` after a commit, and when `T`
/// has a rivalry statistic, changed or not, and their parameters have no rival.
template <std::derived_from<StatTransaction> T>
class UpdateStatisticsTransaction : public StatisticsTransactionBase {
public:
    UpdateStatisticsTransaction(Ref<StatisticRequests> requests, std::optional<UpdateStatisticsParameters> parameters)
        : StatisticsTransactionBase(std::move(requests), std::move(parameters)) {
        FillWithEmptyEntries(_instance);
    }

    T& GetStatTransaction() { return _instance; }

    /// Asks for the statistics of `T`, not those of `TS`, as they are before and after the update. It settles with the
    /// commit's answer, ahead of the commit's own promise.
    template <std::derived_from<Stats> TS>
    Promise<UpdateGetResponse<TS>> AddRequest(const UpdateGetRequestParameters& parameters) {
        return AddReadBack(_instance.DeclareStats(), parameters)
            .Then([suffix = SuffixText()](const GetUpdatedStatisticResponse& response) {
                return StatisticMethods::CreateStatsInstanceFromResponse<TS>(response, suffix);
            });
    }

    /// Sends every entry that is not `Null`.
    Promise<> Commit() { return Send(_instance); }

private:
    T _instance;
};

} // namespace Bramblewick::FernholdApi
