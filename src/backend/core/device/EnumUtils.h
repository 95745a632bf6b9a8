#pragma once

#include <map>
#include <string>

/// The text ids under which enumeration values travel. Declare them beside the enumeration, in its namespace:
///
///     inline EnumUtils::Ids<Period> DescribeIds(Period) { return {{Period::AllTime, "all_time"}}; }
namespace Bramblewick::FernholdApi::EnumUtils {

struct Id {
    Id(const char* text) : value(text) {}

    std::string value;
};

template <class Enum>
using Ids = std::map<Enum, Id>;

/// Throws `std::out_of_range` for a value without an id.
template <class Enum>
const std::string& GetId(Enum value) {
    static const Ids<Enum> IdCache = DescribeIds(Enum{});
    return IdCache.at(value).value;
}

} // namespace Bramblewick::FernholdApi::EnumUtils
