/*
 * Builds one update of statistics with its read-backs and sends both in a single request. The
 * holder starts out with entries marked Null, the caller replaces some of them, and sending turns
 * those that are no longer Null into updates. Each read-back adds a request and a promise at the
 * same index of two lists, and the answers are handed out by that index. After a send has gone
 * out, further read-backs and sends are refused.
 */
#include "backend/social/statistics/UpdateStatisticsTransaction.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Bramblewick::FernholdApi {
namespace {

void Deliver(const UpdateStatisticsResponse& answer,
             const std::vector<Promise<GetUpdatedStatisticResponse>>& readBacks) {
    // Without read-backs the list in the answer is not looked at, so it may be absent.
    if (readBacks.empty()) {
        return;
    }
    const auto& responses = answer.getUpdatedStatisticResponses;
    if (!responses) {
        throw DataError("the server did not answer the read-backs");
    }
    // The count is checked before the first promise is resolved, because answers are matched by
    // position alone. With two read-backs and one response neither is resolved, and the error goes
    // to the Catch in Send, which rejects both.
    if (responses->size() != readBacks.size()) {
        const std::string message =
            fmt::format("server returned {0} responses but {1} requests was made", responses->size(), readBacks.size());
        Log::Error(message);
        throw std::runtime_error(message);
    }
    for (std::size_t index = 0; index < readBacks.size(); ++index) {
        readBacks[index].Resolve((*responses)[index]);
    }
}

} // namespace

OptionalText StatisticsTransactionBase::SuffixText() const {
    // The result is empty when there are no parameters, when they have no suffix, or when the
    // suffix itself holds no text.
    return _updateParameters && _updateParameters->Suffix ? _updateParameters->Suffix->String() : std::nullopt;
}

void StatisticsTransactionBase::FillWithEmptyEntries(StatTransaction& instance) const {
    for (const auto& stat : instance.DeclareStats()) {
        const StatisticEntry empty{.Name = StatisticName::Of(stat.Prefix, SuffixText()),
                                   .AggregateTypeImpl = stat.AggregateType,
                                   .LastUpdate = Clock::UtcNow(),
                                   .Null = true};
        // Each statistic gets an entry of its own, so a caller can add to a member without first
        // testing it for null. The Null mark keeps untouched ones from being sent.
        stat.SetStatisticEntry(instance, std::make_shared<StatisticEntry>(empty));
    }
}

Promise<GetUpdatedStatisticResponse>
StatisticsTransactionBase::AddReadBack(const StatEntries& stats, const UpdateGetRequestParameters& parameters) {
    RequireUncommitted();
    // The checks come before either list grows, so a throw leaves the requests and the promises at
    // equal length.
    RequireRival(stats, parameters.Rival);
    // The last argument of NamesOf splits the statistics: false collects those without a rival,
    // true those with one.
    _getStatisticRequests.push_back({.ownerType = TypeOf(parameters.StatisticOwner),
                                     .ownerId = IdOf(parameters.StatisticOwner),
                                     .timeType = EnumUtils::GetId(parameters.TimeType),
                                     .statisticNames = NamesOf(stats, SuffixText(), false),
                                     .aggregation = EnumUtils::GetId(parameters.AggregationPeriod),
                                     .rivalType = TypeOf(parameters.Rival),
                                     .rivalId = IdOf(parameters.Rival),
                                     .rivalryStatisticNames = NamesOf(stats, SuffixText(), true)});
    // The caller gets a copy of the stored promise, and both stand for the same pending answer.
    return _requestCallbacks.emplace_back();
}

Promise<> StatisticsTransactionBase::Send(const StatTransaction& instance) {
    RequireUncommitted();
    const auto answer = _statisticRequests->UpdateStatistics(CollectUpdates(instance), _getStatisticRequests);
    // Set only after the call, so if collecting the updates throws, for example for a missing
    // rival, the transaction stays open.
    _committed = true;
    // The callbacks own copies of the promises and do not capture this, which lets the transaction
    // be destroyed before the answer arrives.
    return answer.Then([readBacks = _requestCallbacks](const auto& response) { Deliver(*response, readBacks); })
        .Catch([readBacks = _requestCallbacks](const std::exception_ptr& error) {
            for (const auto& readBack : readBacks) {
                readBack.Reject(error);
            }
        });
}

void StatisticsTransactionBase::RequireUncommitted() const {
    if (_committed) {
        throw std::logic_error("the statistics transaction has been committed already");
    }
}

std::vector<UpdateStatisticEntry> StatisticsTransactionBase::CollectUpdates(const StatTransaction& instance) const {
    const UpdateStatisticsParameters parameters = _updateParameters.value_or(UpdateStatisticsParameters());
    const StatEntries stats = instance.DeclareStats();
    RequireRival(stats, parameters.Rival);

    std::vector<UpdateStatisticEntry> updates;
    for (const auto& stat : stats) {
        const StatisticEntryPtr& entry = stat.GetStatisticEntry(instance);
        // Only Null decides, not the number: an entry with the value 0 that is not Null is sent,
        // an untouched one is left out.
        if (!entry || entry->Null) {
            continue;
        }
        // A rival in the parameters applies to rivalry statistics only. In a class that mixes both
        // kinds, the plain ones are sent without it.
        const OptionalOwner rival = stat.Rivalry ? parameters.Rival : std::nullopt;
        updates.push_back({.name = StatisticName::Of(stat.Prefix, SuffixText()).ToString(),
                           .value = entry->Value,
                           .ownerType = TypeOf(parameters.StatisticOwner),
                           .ownerId = IdOf(parameters.StatisticOwner),
                           .rivalType = TypeOf(rival),
                           .rivalId = IdOf(rival),
                           .metadata = ToMetadataPairs(entry->Metadata)});
    }
    return updates;
}

} // namespace Bramblewick::FernholdApi
