#pragma once

#include "engine/platform/FileDescriptor.h"

#include <filesystem>

namespace Bramblewick {

/// Keeps other copies of the program out of a data folder. The system lets go of it when the process dies.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws `FileError` when it cannot be written or is taken.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor _file;
};

} // namespace Bramblewick
