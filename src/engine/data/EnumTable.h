#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Bramblewick {

/// The names of an enumeration's values. Declare one beside the enumeration, in its namespace:
///
///     inline EnumTable DescribeEnum(Lock) { return {"None", "Level", {"Merge", 10}}; }
///
/// As in C++, an entry without a number follows the one before it.
class EnumTable {
public:
    struct Entry {
        Entry(const char* name) : Name(name) {}
        template <class Number>
        Entry(const char* name, Number value) : Name(name), Value(static_cast<int64_t>(value)) {}

        std::string_view Name;
        std::optional<int64_t> Value;
    };

    EnumTable(std::initializer_list<Entry> entries);

    [[nodiscard]] const std::vector<std::pair<std::string_view, int64_t>>& Entries() const { return _entries; }

    /// The number as text when the value has no name.
    [[nodiscard]] std::string NameOf(int64_t value) const;
    /// The name may be in any case.
    [[nodiscard]] std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    std::vector<std::pair<std::string_view, int64_t>> _entries;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { DescribeEnum(value); };

template <NamedEnum Enum>
const EnumTable& EnumTableOf() {
    static const EnumTable table = DescribeEnum(Enum{});
    return table;
}

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumTableOf<Enum>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& entry : EnumTableOf<Enum>().Entries()) {
        values.push_back(static_cast<Enum>(entry.second));
    }
    return values;
}

} // namespace Bramblewick
