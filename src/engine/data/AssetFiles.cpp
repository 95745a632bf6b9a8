/*
 * Finds and reads files in the asset folders of the current runtime. The readers build on `Find`,
 * so its path check covers them as well.
 */
#include "engine/data/AssetFiles.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"

#include <fmt/core.h>

namespace Bramblewick::AssetFiles {

std::optional<std::filesystem::path> Find(std::string_view path) {
    const std::filesystem::path relative(path);
    // Joining an absolute path to a folder would drop the folder. ".." is refused as a whole part
    // of the path, so "a..b" passes but "ui/../x" does not.
    if (relative.is_absolute() || std::ranges::count(relative, "..") > 0 || path.find('\0') != std::string_view::npos) {
        throw DataError(fmt::format("\"{0}\" leaves the asset folder", path));
    }
    for (const std::filesystem::path& folder : Runtime::Current().Settings().AssetFolders) {
        if (Files::Exists(folder / relative)) {
            return folder / relative;
        }
    }
    return std::nullopt;
}

std::string ReadText(std::string_view path) {
    const auto file = Find(path);
    auto text = file ? Files::Read(*file) : std::nullopt;
    // A file that was found but could not be read ends here too.
    if (!text) {
        throw DataError(fmt::format("the asset {0} is missing", path));
    }
    return std::move(*text);
}

AnyJson ReadJson(std::string_view path) {
    // Read outside the `try`, because its errors name the path already.
    const std::string text = ReadText(path);
    try {
        return AnyJson::Parse(text);
    } catch (const DataError& error) {
        throw error.In(path);
    }
}

} // namespace Bramblewick::AssetFiles
