#pragma once

#include <filesystem>

namespace Bramblewick::Benchmarks {

/// The top of the repository.
std::filesystem::path SourceFolder();
/// Where the programs of this build are.
std::filesystem::path ProgramFolder();
/// An empty folder of that name inside the build folder, on a real disk as a player's data would be.
std::filesystem::path FreshFolder(const std::string& name);

} // namespace Bramblewick::Benchmarks
