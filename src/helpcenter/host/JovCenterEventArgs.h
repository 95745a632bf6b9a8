#pragma once

#include "engine/data/EnumTable.h"

#include <string>
#include <string_view>

namespace Bramblewick::JovCenterTool {

enum class JovCenterEventType { JovCenterOpen, JovCenterClose, ToggleOn, ToggleOff, Interaction, Search };

inline EnumTable DescribeEnum(JovCenterEventType) {
    return {"JovCenterOpen", "JovCenterClose", "ToggleOn", "ToggleOff", "Interaction", "Search"};
}

/// One thing that the player did in the center. Its texts are in lower case, with "_" for a blank.
struct JovCenterEventArgs {
    static constexpr std::string_view OpenValue = "open";
    static constexpr std::string_view CloseValue = "close";

    /// For a search, `element` is the text searched for, and becomes the value.
    JovCenterEventArgs(std::string_view element, JovCenterEventType type);

    std::string Screen;
    std::string Element;
    std::string Value;
    JovCenterEventType Type;

    std::string ToString() const;
};

} // namespace Bramblewick::JovCenterTool
