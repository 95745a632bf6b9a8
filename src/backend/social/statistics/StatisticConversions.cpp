/*
 * Converts between the wire form of statistics and the form the game uses, for both typed and
 * untyped reads. KeyByName checks a list and indexes it, ToStatisticEntry then turns single values
 * into entries, and the name helpers prepare what a request asks for.
 */
#include "backend/social/statistics/StatisticConversions.h"

#include "net/connector/Utils.h"

namespace Bramblewick::FernholdApi {

std::optional<StatisticValues> KeyByName(const OptionalList<GetStatisticsEntry>& values) {
    if (!values) {
        return std::nullopt;
    }
    StatisticValues byName;
    for (const GetStatisticsEntry& value : *values) {
        if (!value.name) {
            throw DataError("the server sent a statistic without a name");
        }
        // The map keeps the first value when a name is already there, so the result of emplace is
        // what reveals a duplicate.
        if (!byName.emplace(StatisticName::FromName(*value.name), value).second) {
            throw DataError("the server sent the statistic " + *value.name + " twice");
        }
    }
    return byName;
}

StatisticEntryPtr ToStatisticEntry(const GetStatisticsEntry& value) {
    auto metadata = TessaroConnector::Utils::ToDictionary(value.metadata);
    // A missing name is tolerated here, unlike in KeyByName, because AssignStatisticEntry converts
    // a default value and sets the name afterwards. A value of 4294967301 becomes 5, and an entry
    // with 0 updates is marked Null whatever its value.
    return std::make_shared<StatisticEntry>(
        StatisticEntry{.Name = StatisticName::FromName(value.name.value_or("")),
                       .Value = static_cast<int>(value.value),
                       .LastUpdate = DateTime::FromUnixMilliseconds(value.lastUpdate),
                       .Updates = value.updates,
                       .Metadata = metadata ? std::make_shared<StatisticMetadata>(std::move(*metadata)) : nullptr,
                       .Null = value.updates <= 0});
}

OptionalList<KeyValue> ToMetadataPairs(const std::shared_ptr<StatisticMetadata>& metadata) {
    return metadata ? TessaroConnector::Utils::ToKeyValueArray(*metadata) : std::nullopt;
}

std::vector<std::string> NamesOf(const StatEntries& stats, const OptionalText& suffix, bool rivalry) {
    std::vector<std::string> names;
    for (const auto& stat : stats) {
        if (stat.Rivalry == rivalry) {
            names.push_back(StatisticName::Of(stat.Prefix, suffix).ToString());
        }
    }
    return names;
}

// The reverse case passes: a rival may be given when no statistic needs one.
void RequireRival(const StatEntries& stats, const OptionalOwner& rival) {
    if (!rival && std::ranges::any_of(stats, &StatisticAttributeUtil::StatEntry::Rivalry)) {
        throw std::invalid_argument("rival definitions found, but no rival statistic owner is set on parameters");
    }
}

} // namespace Bramblewick::FernholdApi
