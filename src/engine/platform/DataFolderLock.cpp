/*
 * Claims a data folder by holding an exclusive flock on a file named "lock" inside it. The lock
 * lasts as long as the descriptor is open, not as long as the file exists, so a leftover file
 * blocks nobody.
 */
#include "engine/platform/DataFolderLock.h"

#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>

namespace Bramblewick {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // Close-on-exec matters because a child program that inherited the descriptor would keep
        // the folder locked after this process ended.
        const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) {
            return descriptor;
        }
        error.assign(errno, std::generic_category());
    }
    throw FileError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _file(OpenLockFile(folder)) {
    // Any other failure means a file system without locks, which is no reason to refuse to run.
    if (flock(_file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("Another copy of the program is using the data folder {}", folder.string()));
    }
}

} // namespace Bramblewick
