#pragma once

#include "backend/social/statistics/StatisticParameters.h"

namespace Bramblewick::FernholdApi {

/// The values that the server sent for one period, by name.
using StatisticValues = OrderedMap<StatisticName, GetStatisticsEntry>;

/// Absent for an absent list. Throws `DataError` for a value without a name, and for a name that comes twice.
std::optional<StatisticValues> KeyByName(const OptionalList<GetStatisticsEntry>& values);
/// Keeps the value's low 32 bits. The time is in UTC, and the entry has no aggregate type.
StatisticEntryPtr ToStatisticEntry(const GetStatisticsEntry& value);
OptionalList<KeyValue> ToMetadataPairs(const std::shared_ptr<StatisticMetadata>& metadata);

/// The wire names of either the rivalry statistics or the others.
std::vector<std::string> NamesOf(const StatEntries& stats, const OptionalText& suffix, bool rivalry);
/// Throws `std::invalid_argument` when there are rivalry statistics but no rival.
void RequireRival(const StatEntries& stats, const OptionalOwner& rival);

inline OptionalText TypeOf(const OptionalOwner& owner) {
    return owner ? OptionalText(owner->Type()) : std::nullopt;
}

inline OptionalText IdOf(const OptionalOwner& owner) {
    return owner ? OptionalText(owner->Id()) : std::nullopt;
}

} // namespace Bramblewick::FernholdApi
