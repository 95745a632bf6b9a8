/*
 * Builds the event record for a player action: the screen comes from the center's current tag, the
 * element from the caller, and the value from the event type.
 */
#include "helpcenter/host/JovCenterEventArgs.h"

#include "helpcenter/JovCenter.h"
#include "helpcenter/localisation/StringExtension.h"

namespace Bramblewick::JovCenterTool {

using StringExtension::ApplyEventFormatting;

JovCenterEventArgs::JovCenterEventArgs(std::string_view element, JovCenterEventType type)
    : Screen(ApplyEventFormatting(JovCenter::Tag)), Element(ApplyEventFormatting(element)), Type(type) {
    switch (type) {
    case JovCenterEventType::JovCenterClose:
    case JovCenterEventType::ToggleOff:
        Value = CloseValue;
        break;
    case JovCenterEventType::JovCenterOpen:
    case JovCenterEventType::ToggleOn:
    case JovCenterEventType::Interaction:
        Value = OpenValue;
        break;
    case JovCenterEventType::Search:
        // Moves the formatted query into Value and leaves the fixed name in Element. A search for
        // "Lost Coins" gives the element "search" and the value "lost_coins".
        Value = std::exchange(Element, "search");
        break;
    }
}

std::string JovCenterEventArgs::ToString() const {
    return fmt::format("Screen: {0} - Element: {1} - Value: {2} - Type: {3}", Screen, Element, Value, EnumName(Type));
}

} // namespace Bramblewick::JovCenterTool
