#pragma once

#include <filesystem>

/// Where the current runtime keeps its files. Nothing is created until something is written.
namespace Bramblewick::Folders {

/// For what must last; by default the application's folder under the XDG data home.
std::filesystem::path Data();
/// For what can be fetched again; by default the application's folder under the XDG cache home.
std::filesystem::path Cache();

/// Keeps the data in `folder` and the cache in its sub-folder "cache". Call it before anything is stored.
void Redirect(const std::filesystem::path& folder);

} // namespace Bramblewick::Folders
