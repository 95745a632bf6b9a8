/*
 * Merges statistic entries by one of six rules. `operator+` rejects absent operands and calls
 * `Merge`, which settles `Null` operands, picks a rule and runs its merge function through
 * `Aggregate`; `operator+` then fills in a missing name or rule. The merge functions take the
 * older entry first, which decides ties in Set and the course of a run in Streak. Add, Set, Avg
 * and Streak build a new entry with `Combine`, while Max and Min hand back an operand.
 */
#include "backend/core/statistics/StatisticEntry.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"

namespace Bramblewick::FernholdApi {
namespace {

using Rule = StatisticAggregateTypeImpl;

constexpr const char* ResetKey = "r";
constexpr const char* BestKey = "max";

// Leaves the metadata empty, so a rule that wants to keep any must set it afterwards. The name
// comes from `first` alone; `operator+` covers the case where only `second` has one.
StatisticEntryPtr Combine(const StatisticEntry& first, const StatisticEntry& second, const Rule& rule, int value) {
    return std::make_shared<StatisticEntry>(StatisticEntry{.Name = first.Name,
                                                           .AggregateTypeImpl = &rule,
                                                           .Value = value,
                                                           .LastUpdate = std::max(first.LastUpdate, second.LastUpdate),
                                                           .Updates = WrappingAdd(first.Updates, second.Updates)});
}

StatisticEntryPtr MergeAdd(const StatisticEntryPtr& first, const StatisticEntryPtr& second) {
    return Combine(*first, *second, Rule::Add, WrappingAdd(first->Value, second->Value));
}

// The metadata follows the winning value, while the update count covers both entries: 5 at time 10
// and 8 at time 20 give 8 at time 20, with the updates added.
StatisticEntryPtr MergeSet(const StatisticEntryPtr& first, const StatisticEntryPtr& second) {
    const StatisticEntry& winner = second->LastUpdate > first->LastUpdate ? *second : *first;
    StatisticEntryPtr merged = Combine(*first, *second, Rule::Set, winner.Value);
    merged->Name = winner.Name;
    merged->Metadata = winner.Metadata;
    return merged;
}

// On a tie `first` is returned. The winner comes back as it is, so the other entry's update count
// is not added.
StatisticEntryPtr MergeMax(const StatisticEntryPtr& first, const StatisticEntryPtr& second) {
    return first->Value < second->Value ? second : first;
}

StatisticEntryPtr MergeMin(const StatisticEntryPtr& first, const StatisticEntryPtr& second) {
    return second->Value < first->Value ? second : first;
}

StatisticEntryPtr MergeAvg(const StatisticEntryPtr& first, const StatisticEntryPtr& second) {
    const auto firstWeight = static_cast<double>(first->Updates);
    const auto secondWeight = static_cast<double>(second->Updates);
    const double weight = firstWeight + secondWeight;
    // Values 10 with 3 updates and 20 with 1 give 50 / 4 = 12.5, which the default rounding mode
    // takes to the even 12. The test for 0 avoids a division by zero.
    const double mean = weight == 0 ? 0 : (firstWeight * first->Value + secondWeight * second->Value) / weight;
    return Combine(*first, *second, Rule::Avg, ClampCast<int>(std::nearbyint(mean)));
}

bool HasReset(const StatisticEntry& entry) {
    return entry.Metadata && entry.Metadata->contains(ResetKey) && entry.Metadata->at(ResetKey) == "1";
}

int BestRun(const StatisticEntry& entry) {
    if (!entry.Metadata || !entry.Metadata->contains(BestKey)) {
        // The lowest integer cannot beat a length in `StreakOf`, so an entry without a best run
        // has no say there.
        return std::numeric_limits<int>::min();
    }
    const std::string text = entry.Metadata->at(BestKey).value_or("");
    if (const std::optional<int> best = Text::ParseInt(text)) {
        return *best;
    }
    throw std::invalid_argument(fmt::format("the best run \"{0}\" is not a 32-bit integer", text));
}

StatisticEntryPtr StreakOf(const StatisticEntry& first, const StatisticEntry& second, int length, bool reset) {
    StatisticEntryPtr merged = Combine(first, second, Rule::Streak, length);
    // A new map leaves the operands' metadata unchanged. Only the two streak keys go into it;
    // others are not carried over.
    merged->Metadata = std::make_shared<StatisticMetadata>();
    if (reset) {
        merged->Metadata->emplace(ResetKey, "1");
    }
    merged->Metadata->emplace(BestKey, std::to_string(std::max({length, BestRun(first), BestRun(second)})));
    return merged;
}

StatisticEntryPtr MergeStreak(const StatisticEntryPtr& first, const StatisticEntryPtr& second) {
    // With equal times, a 0 on either side breaks the run, whichever operand it is.
    const bool brokenAtTheSameInstant = first->Value == 0 && first->LastUpdate == second->LastUpdate;
    if (second->Value == 0 || brokenAtTheSameInstant) {
        return StreakOf(*first, *second, 0, true);
    }
    // `second` already contains a break, so the run of `first` cannot extend it: 5 and then a
    // marked 2 give 2.
    if (HasReset(*second)) {
        return StreakOf(*first, *second, second->Value, true);
    }
    // At successive times, 3 and 1 give 4 with best 4; a 0 then gives 0, marked and still with
    // best 4; a further 1 gives 1, with mark and best kept.
    return StreakOf(*first, *second, WrappingAdd(first->Value, second->Value), HasReset(*first) || first->Value == 0);
}

StatisticEntryPtr Merge(const StatisticEntryPtr& a, const StatisticEntryPtr& b) {
    // Tested before the rule, so a `Null` operand needs none. If both are `Null`, the result is
    // too.
    if (a->Null || b->Null) {
        return a->Null ? b : a;
    }
    const Rule* rule = a->AggregateTypeImpl ? a->AggregateTypeImpl : b->AggregateTypeImpl;
    if (!rule) {
        throw std::invalid_argument("neither statistic entry has an aggregate type");
    }
    return rule->Aggregate(a, b);
}

std::string MetadataText(const StatisticMetadata& metadata) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : metadata) {
        pairs.push_back(key + "=" + value.value_or(""));
    }
    return Text::Join(pairs, ";");
}

} // namespace

constinit const Rule Rule::Add(MergeAdd);
constinit const Rule Rule::Set(MergeSet);
constinit const Rule Rule::Max(MergeMax);
constinit const Rule Rule::Min(MergeMin);
constinit const Rule Rule::Avg(MergeAvg);
constinit const Rule Rule::Streak(MergeStreak);

const StatisticAggregateTypeImpl& StatisticAggregateTypeImpl::GetImpl(StatisticAggregateType aggregateType) {
    // The order must match that of the enumerators, whose number is the index. A negative number
    // turns into a huge index and is rejected as well.
    constexpr std::array rules{&Add, &Set, &Max, &Min, &Avg, &Streak};
    const auto index = static_cast<std::size_t>(aggregateType);
    if (index >= rules.size()) {
        throw std::invalid_argument("could not find implementation for " + EnumName(aggregateType));
    }
    return *rules[index];
}

// Sets neither name nor rule; adding the entry to one that has them supplies both.
StatisticEntryPtr StatisticEntry::Create(int value, std::shared_ptr<StatisticMetadata> metadata) {
    return std::make_shared<StatisticEntry>(
        StatisticEntry{.Value = value, .LastUpdate = Clock::UtcNow(), .Updates = 1, .Metadata = std::move(metadata)});
}

StatisticEntryPtr StatisticEntry::CreateZero(std::shared_ptr<StatisticMetadata> metadata) {
    return Create(0, std::move(metadata));
}

StatisticEntryPtr StatisticEntry::CreateOne(std::shared_ptr<StatisticMetadata> metadata) {
    return Create(1, std::move(metadata));
}

std::string StatisticEntry::ToString() const {
    return Text::Format("Name: {0}, Value: {1}, LastUpdate: {2}, Updates: {3}, Metadata: {4})}}", Name, Value,
                        LastUpdate, Updates, Metadata ? MetadataText(*Metadata) : "null");
}

// Covers the same fields as `operator==`, so that equal entries hash alike.
std::size_t StatisticEntry::Hash() const {
    const std::hash<const void*> byIdentity;
    const std::hash<std::int64_t> byValue;
    const std::array parts{Name ? Name->Hash() : 0, byIdentity(AggregateTypeImpl),
                           byValue(Value),          byValue(LastUpdate.Ticks()),
                           byValue(Updates),        byIdentity(Metadata.get())};
    return std::accumulate(parts.begin(), parts.end(), std::size_t{0}, CombineHashes);
}

bool StatisticEntry::operator==(const StatisticEntry& other) const {
    return Name == other.Name && AggregateTypeImpl == other.AggregateTypeImpl && Value == other.Value &&
           LastUpdate == other.LastUpdate && Updates == other.Updates && Metadata == other.Metadata;
}

StatisticEntryPtr operator+(const StatisticEntryPtr& a, const StatisticEntryPtr& b) {
    if (!a || !b) {
        throw std::invalid_argument("an absent statistic entry cannot be added");
    }
    StatisticEntryPtr sum = Merge(a, b);
    // The sum may be one of the shared operands, in which case the name or rule is written into
    // that operand.
    if (!sum->Name) {
        sum->Name = a->Name ? a->Name : b->Name;
    }
    if (!sum->AggregateTypeImpl) {
        sum->AggregateTypeImpl = a->AggregateTypeImpl ? a->AggregateTypeImpl : b->AggregateTypeImpl;
    }
    return sum;
}

} // namespace Bramblewick::FernholdApi
