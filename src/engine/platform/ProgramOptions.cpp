/*
 * Turns the command line into ProgramOptions, or into the help text when that was asked for. Each
 * option has a function that checks its value and stores it while the parser runs, so a bad value
 * throws out of the parse. The assets folder is searched for only afterwards, and only if none was
 * named.
 */
#include "engine/platform/ProgramOptions.h"

#include "engine/core/Text.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace Bramblewick {

namespace {

constexpr int ShortestWindowSide = 120;
constexpr int LongestWindowSide = 8192;

Vec2i ParseWindowSize(const std::string& text) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    const Vec2i size =
        sides.size() == 2 ? Vec2i(Text::ParseInt(sides[0]).value_or(0), Text::ParseInt(sides[1]).value_or(0)) : Vec2i{};
    // Clamping leaves a good size as it is, so a difference means that a side is out of range. A
    // missing or unreadable number becomes 0 and fails the same way: "540" gives 0x0, which clamps
    // to 120x120 and is refused.
    if (size != glm::clamp(size, ShortestWindowSide, LongestWindowSide)) {
        throw std::runtime_error(fmt::format("--window: \"{0}\" is not a size like 540x960, with sides from {1} to {2}",
                                             text, ShortestWindowSide, LongestWindowSide));
    }
    return size;
}

std::string CheckedServerUrl(const std::string& url) {
    // The comparison is exact, so "/api" without its last slash is refused, and so is a scheme in
    // capitals.
    if (!(url.starts_with("http://") || url.starts_with("https://")) || !url.ends_with("/api/")) {
        throw std::runtime_error(fmt::format("--server: \"{0}\" is not an http or https URL that ends in /api/", url));
    }
    return url;
}

bool IsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::filesystem::path CheckedAssetFolder(const std::filesystem::path& folder) {
    if (!IsFolder(folder)) {
        throw std::runtime_error(fmt::format("--assets: \"{0}\" is not a folder", folder.string()));
    }
    return folder;
}

} // namespace

std::filesystem::path FindAssetFolder() {
    std::error_code error;
    std::filesystem::path place = std::filesystem::read_symlink("/proc/self/exe", error);
    // Climbs one folder at a time: for /opt/quest/bin/app it tries /opt/quest/bin, /opt/quest,
    // /opt and then /. The root has no relative part, which ends the loop, and so does the empty
    // path left by a failed read of the link.
    while (place.has_relative_path()) {
        place = place.parent_path();
        if (IsFolder(place / "assets")) {
            return place / "assets";
        }
    }
    throw std::runtime_error("There is no assets folder beside or above the program; name one with --assets");
}

std::variant<ProgramOptions, HelpText> ParseProgramOptions(const std::string& description,
                                                           std::span<const char* const> arguments) {
    ProgramOptions options;
    CLI::App parser(description);
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        parser.add_option_function(name, take, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Keep saves and caches here (default: the XDG data and cache folders)",
        [&](const std::string& folder) { options.DataFolder = folder; });
    add("--assets", "DIR", "Read the assets from here (default: found from the program's place)",
        [&](const std::string& folder) { options.AssetFolder = CheckedAssetFolder(folder); });
    add("--window", "WxH", "The window's size (default: 540x960, less on a small screen)",
        [&](const std::string& size) { options.WindowSize = ParseWindowSize(size); });
    add("--server", "URL", "An API base ending in /api/ (default: a local server inside the program)",
        [&](const std::string& url) { options.ServerUrl = CheckedServerUrl(url); });
    // A name without dashes makes this a positional argument.
    add("link", "URL", "A link to open the program with", [&](const std::string& url) { options.LaunchUrl = url; });

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        // Help ends the parse by an exception. Other parse errors go on to the caller.
        return HelpText{parser.help()};
    }
    // Searching this late lets --help and --assets work where no assets folder can be found.
    if (options.AssetFolder.empty()) {
        options.AssetFolder = FindAssetFolder();
    }
    return options;
}

} // namespace Bramblewick
