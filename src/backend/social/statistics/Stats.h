#pragma once

#include "backend/core/records/Wire.h"
#include "backend/core/statistics/StatisticEntry.h"

namespace Bramblewick::FernholdApi {

/// The variant that a typed read or update selects of every statistic in a class.
class StatisticSuffix {
public:
    static const StatisticSuffix DefaultSuffix;

    static StatisticSuffix Create(OptionalText text) { return StatisticSuffix(std::move(text)); }

    const OptionalText& String() const { return _string; }
    std::size_t Hash() const { return _string ? std::hash<std::string>()(*_string) : 0; }

    bool operator==(const StatisticSuffix&) const = default;

private:
    explicit StatisticSuffix(OptionalText text) : _string(std::move(text)) {}

    OptionalText _string;
};

inline const StatisticSuffix StatisticSuffix::DefaultSuffix = Create("default");

class StatisticValue {
public:
    std::int64_t Value = 0;

private:
    StatisticValue() = default;
};

/// Declares a member as a statistic.
struct Stat {
    std::string Prefix;
    StatisticAggregateType AggregateType = StatisticAggregateType::Add;
    /// It is read and written in relation to a rival.
    bool Rivalry = false;
};

class StatHolder;

namespace StatisticAttributeUtil {

/// One declared statistic of a class.
struct StatEntry {
    template <class Holder>
    StatEntry(StatisticEntryPtr Holder::* member, Stat stat)
        : Prefix(std::move(stat.Prefix)),
          AggregateType(&StatisticAggregateTypeImpl::GetImpl(stat.AggregateType)),
          PropertyInfo(static_cast<StatisticEntryPtr StatHolder::*>(member)),
          Rivalry(stat.Rivalry) {}

    /// The object must be of the class that declared the statistic.
    const StatisticEntryPtr& GetStatisticEntry(const StatHolder& object) const;
    void SetStatisticEntry(StatHolder& object, StatisticEntryPtr entry) const;

    std::string Prefix;
    const StatisticAggregateTypeImpl* AggregateType;
    StatisticEntryPtr StatHolder::* PropertyInfo;
    bool Rivalry;
};

} // namespace StatisticAttributeUtil

using StatEntries = std::vector<StatisticAttributeUtil::StatEntry>;

/// A class with one member for each statistic. Derive from `Stats` or `StatTransaction`:
///
///     struct MatchStats : Stats {
///         StatisticEntryPtr Wins;
///
///         StatEntries DeclareStats() const override {
///             return {{&MatchStats::Wins, {"wins", StatisticAggregateType::Add}}};
///         }
///     };
class StatHolder {
public:
    virtual ~StatHolder() = default;

    virtual StatEntries DeclareStats() const = 0;
};

/// Base of a class that a read fills with the values of one period.
struct Stats : StatHolder {
    OptionalText Suffix;
    DateTime From;
    DateTime To;
    int Offset = 0;

    std::string ToString() const;
};

/// Base of a class whose members hold the values that a transaction sends.
struct StatTransaction : StatHolder {};

namespace StatisticAttributeUtil {

template <std::derived_from<StatHolder> T>
T CreateInstance() {
    return T();
}

/// In the order of declaration.
inline StatEntries GetStatEntries(const StatHolder& ofItsClass) {
    return ofItsClass.DeclareStats();
}

template <std::derived_from<StatHolder> T>
StatEntries GetStatEntries() {
    return GetStatEntries(CreateInstance<T>());
}

} // namespace StatisticAttributeUtil

} // namespace Bramblewick::FernholdApi
