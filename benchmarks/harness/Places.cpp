/*
 * Gives the source and build folders, fixed at compile time, and empty folders for benchmark data.
 */
#include "harness/Places.h"

#include "engine/platform/Files.h"

namespace Bramblewick::Benchmarks {

std::filesystem::path SourceFolder() {
    return BRAMBLEWICK_SOURCE_DIR;
}

std::filesystem::path ProgramFolder() {
    return BRAMBLEWICK_BINARY_DIR;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path folder = ProgramFolder() / "benchmark-data" / name;
    // Asking for the same name again wipes what the earlier caller stored there.
    Files::Delete(folder);
    Files::CreateFolder(folder);
    return folder;
}

} // namespace Bramblewick::Benchmarks
