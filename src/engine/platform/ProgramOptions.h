#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace Bramblewick {

/// The command line of a program with a window.
struct ProgramOptions {
    /// None for the user's own data and cache folders.
    std::optional<std::filesystem::path> DataFolder;
    std::filesystem::path AssetFolder;
    /// None to suit the display.
    std::optional<Vec2i> WindowSize;
    /// An API base that ends in "/api/"; none to run the local server.
    std::optional<std::string> ServerUrl;
    std::string LaunchUrl;
};

struct HelpText {
    std::string Text;
};

/// The "assets" folder beside or above the running program. Throws when there is none.
std::filesystem::path FindAssetFolder();

/// `arguments` starts with the program's own name. Throws one line that names a bad option.
std::variant<ProgramOptions, HelpText> ParseProgramOptions(const std::string& description,
                                                           std::span<const char* const> arguments);

} // namespace Bramblewick
