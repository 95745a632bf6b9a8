#pragma once

#include "backend/core/statistics/StatisticName.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/EnumTable.h"

#include <memory>

namespace Bramblewick::FernholdApi {

struct StatisticEntry;

/// Entries are shared: a merge may give back one of its operands.
using StatisticEntryPtr = std::shared_ptr<StatisticEntry>;
using StatisticMetadata = OrderedMap<std::string, std::optional<std::string>>;

enum class StatisticAggregateType { Add, Set, Max, Min, Avg, Streak };

inline EnumTable DescribeEnum(StatisticAggregateType) {
    return {"Add", "Set", "Max", "Min", "Avg", "Streak"};
}

/// A rule that merges two entries of one statistic. There are only these six, and they compare by address.
class StatisticAggregateTypeImpl {
public:
    static const StatisticAggregateTypeImpl Add;
    /// The later entry wins; on a tie, the first.
    static const StatisticAggregateTypeImpl Set;
    static const StatisticAggregateTypeImpl Max;
    static const StatisticAggregateTypeImpl Min;
    /// Weighted by the update counts; 0 when those add up to nothing.
    static const StatisticAggregateTypeImpl Avg;
    /// The length of the current run, which a 0 breaks. The metadata keeps the best run under "max", and "r" = "1"
    /// marks a break. Throws `std::invalid_argument` when a "max" is not an integer.
    static const StatisticAggregateTypeImpl Streak;

    StatisticAggregateTypeImpl(const StatisticAggregateTypeImpl&) = delete;
    StatisticAggregateTypeImpl& operator=(const StatisticAggregateTypeImpl&) = delete;

    /// Throws `std::invalid_argument` for a value outside the enumeration.
    static const StatisticAggregateTypeImpl& GetImpl(StatisticAggregateType aggregateType);

    /// `first` is the older, accumulated entry.
    StatisticEntryPtr Aggregate(const StatisticEntryPtr& first, const StatisticEntryPtr& second) const {
        return _merge(first, second);
    }

private:
    using Merge = StatisticEntryPtr (*)(const StatisticEntryPtr&, const StatisticEntryPtr&);

    constexpr explicit StatisticAggregateTypeImpl(Merge merge) : _merge(merge) {}

    Merge _merge;
};

/// One value of one statistic.
struct StatisticEntry {
    std::optional<StatisticName> Name;
    const StatisticAggregateTypeImpl* AggregateTypeImpl = nullptr;
    int Value = 0;
    DateTime LastUpdate;
    /// How many updates the value stands for.
    std::int64_t Updates = 0;
    std::shared_ptr<StatisticMetadata> Metadata;
    /// It stands for no value yet.
    bool Null = false;

    /// One update, made now.
    static StatisticEntryPtr Create(int value, std::shared_ptr<StatisticMetadata> metadata = nullptr);
    static StatisticEntryPtr CreateZero(std::shared_ptr<StatisticMetadata> metadata = nullptr);
    static StatisticEntryPtr CreateOne(std::shared_ptr<StatisticMetadata> metadata = nullptr);

    std::string ToString() const;
    std::size_t Hash() const;
    /// The metadata is compared by identity, and `Null` not at all.
    bool operator==(const StatisticEntry& other) const;
};

/// Merges by the rule of `a`, or else that of `b`; a `Null` operand yields the other one. The result takes a missing
/// name or rule from the operands. Throws `std::invalid_argument` for an absent operand, or for want of a rule.
StatisticEntryPtr operator+(const StatisticEntryPtr& a, const StatisticEntryPtr& b);

} // namespace Bramblewick::FernholdApi
