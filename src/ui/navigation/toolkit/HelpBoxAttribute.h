#pragma once

#include <string>

namespace Bramblewick::Jov::Core::Utils {

enum class HelpBoxMessageType { None, Info, Warning, Error };

/// A note for whoever sets a field, attached with `Fields::With`. It does nothing while the game runs.
struct HelpBoxAttribute {
    std::string Text;
    HelpBoxMessageType MessageType = HelpBoxMessageType::None;
};

} // namespace Bramblewick::Jov::Core::Utils
