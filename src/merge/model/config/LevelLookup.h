#pragma once

#include <memory>
#include <vector>

namespace Bramblewick::MergePackage {

/// The entry in force at a player level, from a list in ascending order of `Level`: the last one that has been reached,
/// or the first when none has. Null for an empty list.
template <class Entry>
std::shared_ptr<Entry> EntryForLevel(const std::vector<std::shared_ptr<Entry>>& entries, int level) {
    std::shared_ptr<Entry> inForce = entries.empty() ? nullptr : entries.front();
    for (const auto& entry : entries) {
        if (entry->Level > level) {
            break;
        }
        inForce = entry;
    }
    return inForce;
}

} // namespace Bramblewick::MergePackage
