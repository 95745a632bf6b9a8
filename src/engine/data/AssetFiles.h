#pragma once

#include "engine/data/Json.h"

#include <filesystem>
#include <optional>
#include <string_view>

/// The files in the runtime's asset folders, by relative paths such as "sprites/ui/panel.svg".
/// A path that would leave those folders throws `DataError`.
namespace Bramblewick::AssetFiles {

/// The file in the first asset folder that has it.
std::optional<std::filesystem::path> Find(std::string_view path);

/// These throw `DataError`, naming the file, when it is missing or malformed.
std::string ReadText(std::string_view path);
AnyJson ReadJson(std::string_view path);

} // namespace Bramblewick::AssetFiles
