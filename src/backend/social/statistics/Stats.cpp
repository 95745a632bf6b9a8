/*
 * Reads and writes declared statistics through their pointers to member, and prints a Stats object
 * by walking the list that its class declares.
 */
#include "backend/social/statistics/Stats.h"

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

namespace Bramblewick::FernholdApi {

const StatisticEntryPtr& StatisticAttributeUtil::StatEntry::GetStatisticEntry(const StatHolder& object) const {
    return object.*PropertyInfo;
}

void StatisticAttributeUtil::StatEntry::SetStatisticEntry(StatHolder& object, StatisticEntryPtr entry) const {
    object.*PropertyInfo = std::move(entry);
}

std::string Stats::ToString() const {
    // As Stats is polymorphic, typeid of the dereferenced object yields the derived class, so the
    // text names the class that declared the statistics.
    std::string text = Text::Format("{{{0}, Suffix={1}, From={2}, To={3}, Offset={4}Entries=[\n",
                                    ReadableTypeName(typeid(*this)), Suffix, From, To, Offset);
    for (const auto& stat : DeclareStats()) {
        const StatisticEntryPtr& entry = stat.GetStatisticEntry(*this);
        text += Text::Format("  {0}={1}\n", StatisticName::Of(stat.Prefix, Suffix), entry ? entry->ToString() : "null");
    }
    return text + "]}";
}

} // namespace Bramblewick::FernholdApi
