/*
 * Builds an enumeration's list of names and numbers and searches it from the front, so the first
 * match wins in both directions.
 */
#include "engine/data/EnumTable.h"

#include "engine/core/Text.h"

namespace Bramblewick {

EnumTable::EnumTable(std::initializer_list<Entry> entries) {
    // {"None", "Level", {"Merge", 10}} gives 0, 1 and 10, and an unnumbered entry after those
    // would get 11.
    for (const Entry& entry : entries) {
        _entries.emplace_back(entry.Name, entry.Value.value_or(_entries.empty() ? 0 : _entries.back().second + 1));
    }
}

std::string EnumTable::NameOf(int64_t value) const {
    for (const auto& [name, number] : _entries) {
        if (number == value) {
            return std::string(name);
        }
    }
    return std::to_string(value);
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [known, number] : _entries) {
        if (Text::EqualsIgnoreCase(known, name)) {
            return number;
        }
    }
    return std::nullopt;
}

} // namespace Bramblewick
