#pragma once

#include <filesystem>

/// Where the current runtime keeps its files: the folders of its settings, or the defaults for those left empty.
/// Nothing is created until something is written.
namespace Bramblewick::Folders {

/// For what must last; by default the application's folder under the XDG data home.
std::filesystem::path Data();
/// For what can be fetched again; by default "cache" inside a data folder that was chosen, and otherwise the
/// application's folder under the XDG cache home.
std::filesystem::path Cache();

} // namespace Bramblewick::Folders
